#version 330 core
uniform sampler2D _MainTex;
uniform sampler2D _BloomTex;
uniform float _Intensity;
uniform vec4 _BloomColor;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv);
    fragColor = vec4(c.rgb + texture(_BloomTex, vUv).rgb * _BloomColor.rgb * _Intensity, c.a);
}
