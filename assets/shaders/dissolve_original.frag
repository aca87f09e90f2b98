#version 330 core
// The world-switch dissolve: the frame gives way to _SecondRenderTexture in ragged ink
// blots as _SliceAmount runs 0 -> 1. The blot pattern is fractal value noise whose grey
// levels the slice sweeps from _MinGray to _MaxGray; the bounds sit outside 0..1 so that
// the burning edge is fully off at 0 and fully past at 1 (engine/render/PostProcessVolume.cpp
// relies on the edge widths below when it skips the pass at rest).
uniform sampler2D _MainTex;
uniform sampler2D _SecondRenderTexture;
uniform vec4 _MainTex_TexelSize;
uniform float _SliceAmount;
uniform float _MinGray;
uniform float _MaxGray;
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
    vec4 a = texture(_MainTex, vUv);
    vec4 b = texture(_SecondRenderTexture, vUv);
    float aspect = _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0);
    // Stretch the contrast of the noise so blots open across the whole slice range.
    float g = clamp((fbm(vUv * vec2(aspect, 1.0) * 4.0) - 0.5) * 1.8 + 0.5, 0.0, 1.0);
    float cut = mix(_MinGray, _MaxGray, clamp(_SliceAmount, 0.0, 1.0));
    float d = g - cut;                      // < 0: already the second image
    vec4 col = mix(b, a, smoothstep(-0.006, 0.006, d));
    // The frame burns like paper: a thin ink line on the cut, a golden glow just inside the
    // part still showing the frame, and a faint warm light thrown onto the new image.
    float line = 1.0 - smoothstep(0.004, 0.014, abs(d));
    float glow = d > 0.0 ? 1.0 - smoothstep(0.0, 0.05, d) : 1.0 - smoothstep(0.0, 0.02, -d);
    col.rgb += vec3(1.0, 0.72, 0.30) * glow * 0.55;
    col.rgb = mix(col.rgb, vec3(0.07, 0.04, 0.10), line * 0.85);
    // Alpha follows the cut like the colour, so that at rest the pass gives back one picture
    // exactly (the engine then skips it and leaves the other world undrawn).
    fragColor = vec4(col.rgb, col.a);
}
