#version 330 core
// Writes nothing but the stencil: texels under the cutoff are not part of the mask.
uniform sampler2D _MainTex;
uniform float _Cutoff;
in vec2 vUv;
out vec4 fragColor;
void main() {
    if (texture(_MainTex, vUv).a <= _Cutoff) discard;
    fragColor = vec4(1.0);
}
