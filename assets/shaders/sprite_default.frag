#version 330 core
uniform sampler2D _MainTex;
uniform vec4 _Color;  // material colour, separate from the sprite's vertex colour
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
}
