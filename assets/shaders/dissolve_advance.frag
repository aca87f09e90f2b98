#version 330 core
// Burning dissolve: as _DissolutionLevel rises the frame (tinted by _Color) burns away to
// black; the burning edge is _BurnSize wide (in noise levels), coloured by _BurnColor times
// the ramp _BurnRamp (sampled across the edge; white when unset), and glows by _BurnEdgeEmission.
uniform sampler2D _MainTex;
uniform sampler2D _BurnRamp;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color;
uniform float _DissolutionLevel;
uniform float _BurnSize;
uniform vec4 _BurnColor;
uniform float _BurnEdgeEmission;
in vec2 vUv;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float vnoise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
float fbm(vec2 p) {
    float s = 0.0, a = 0.5;
    for (int k = 0; k < 5; ++k) { s += a * vnoise(p); p = p * 2.03 + 17.0; a *= 0.5; }
    return s / 0.96875;
}

void main() {
    vec4 src = texture(_MainTex, vUv) * _Color;
    float aspect = _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0);
    float g = clamp((fbm(vUv * vec2(aspect, 1.0) * 5.0) - 0.5) * 1.8 + 0.5, 0.0, 1.0);
    float size = max(_BurnSize, 1e-3) * 0.25;
    // Level 0 leaves everything, 1 burns everything, the edge included.
    float cut = mix(-size, 1.0 + 0.001, clamp(_DissolutionLevel, 0.0, 1.0));
    if (g < cut) { fragColor = vec4(0.0, 0.0, 0.0, 1.0); return; }
    float t = clamp((g - cut) / size, 0.0, 1.0);   // 0 at the burning line, 1 past the edge
    vec3 ramp = texture(_BurnRamp, vec2(t, 0.5)).rgb;
    vec3 burn = _BurnColor.rgb * ramp * (1.0 + _BurnEdgeEmission);
    fragColor = vec4(mix(burn, src.rgb, smoothstep(0.0, 1.0, t)), src.a);
}
