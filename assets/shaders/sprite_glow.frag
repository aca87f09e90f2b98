#version 330 core
// Glow or outline around a sprite, drawn on a quad grown by the outline width. A texel
// glows when a sprite texel lies within _OutlineWidth pixels; with _DrawOutside 1 only the
// ring outside the sprite glows, with 0 the glow sits on the sprite's inner edge.
// _UvRect bounds the sprite within its texture so neighbours in an atlas never bleed in.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _GlowColor;
uniform float _GlowBrightness;
uniform float _OutlineWidth;
uniform float _DrawOutside;
uniform vec4 _UvRect;   // x, y, width, height
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

float alphaAt(vec2 uv) {
    vec2 lo = _UvRect.xy, hi = _UvRect.xy + _UvRect.zw;
    if (any(lessThan(uv, lo)) || any(greaterThan(uv, hi))) return 0.0;
    return texture(_MainTex, uv).a;
}

void main() {
    float self = alphaAt(vUv);
    // Nearest sprite texel within the width, weighted so the glow holds near the edge and
    // fades out toward the full width; `far` is the emptiest sample, for the inner outline.
    float near = 0.0, far = 1.0;
    const int kDirs = 16;
    for (int i = 0; i < kDirs; ++i) {
        float a = 6.2831853 * float(i) / float(kDirs);
        vec2 dir = vec2(cos(a), sin(a)) * _OutlineWidth * _MainTex_TexelSize.xy;
        for (int k = 1; k <= 4; ++k) {
            float r = float(k) / 4.0;
            float s = alphaAt(vUv + dir * r);
            near = max(near, s * (1.0 - smoothstep(0.5, 1.0, r) * 0.75));
            far = min(far, s);
        }
    }
    float glow = _DrawOutside > 0.5 ? near * (1.0 - self) : self * (1.0 - far);
    vec3 rgb = _GlowColor.rgb * _GlowBrightness;
    fragColor = vec4(rgb, clamp(glow * _GlowColor.a * vColor.a, 0.0, 1.0));
}
