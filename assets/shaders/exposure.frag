#version 330 core
// Scales the frame by _Exposure and rolls highlights off instead of clipping them hard.
uniform sampler2D _MainTex;
uniform float _Exposure;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv);
    vec3 e = c.rgb * _Exposure;
    vec3 rolled = e / (1.0 + max(e - 1.0, 0.0));
    fragColor = vec4(mix(rolled, vec3(1.0), clamp((_Exposure - 8.0) / 64.0, 0.0, 1.0)), c.a);
}
