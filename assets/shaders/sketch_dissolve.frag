#version 330 core
// A pencil sketch that dissolves into the scene beneath it. _Threshold 0 shows the whole
// sketch, 1 none of it. _GrayScale couples the dissolve to the drawing's grey levels: at 0
// paper and strokes vanish together in noise blots; at 30 the light paper goes first and
// the darkest strokes linger. The sketch is drawn in grey, tinted by vertex and material colour.
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _GrayScale;
uniform float _Threshold;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float vnoise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}

void main() {
    vec4 c = texture(_MainTex, vUv) * vColor * _Color;
    float l = dot(c.rgb, vec3(0.2126, 0.7152, 0.0722));
    float n = 0.65 * vnoise(vUv * 9.0) + 0.35 * vnoise(vUv * 31.0);
    // The grey coupling shifts the noise rather than replacing it, so both halves stay ragged.
    float k = _GrayScale / (_GrayScale + 10.0);
    float p = clamp(n + (0.5 - l) * 0.45 * k, 0.0, 1.0);
    float cut = _Threshold * 1.1 - 0.05;
    float keep = smoothstep(cut - 0.03, cut + 0.03, p);
    fragColor = vec4(vec3(l), c.a * keep);
}
