#version 330 core
// The frame mixed with its grey version: _Blend 0 unchanged, 1 fully grey.
uniform sampler2D _MainTex;
uniform float _Blend;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv);
    float l = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
    fragColor = vec4(mix(c.rgb, vec3(l), clamp(_Blend, 0.0, 1.0)), c.a);
}
