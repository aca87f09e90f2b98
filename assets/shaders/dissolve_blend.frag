#version 330 core
// The dissolve path of the camera blend: _MainTex is the crow world, _CatTex the cat world.
// _SliceAmount 1 shows the cat world, 0 the crow world; _Switch names the world last shown
// whole (1 cat, 0 crow), and the blots always eat away that world first.
uniform sampler2D _MainTex;
uniform sampler2D _CatTex;
uniform vec4 _MainTex_TexelSize;
uniform float _SliceAmount;
uniform float _Switch;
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
    vec4 crow = texture(_MainTex, vUv);
    vec4 cat = texture(_CatTex, vUv);
    bool fromCat = _Switch > 0.5;
    vec4 from = fromCat ? cat : crow;
    vec4 to = fromCat ? crow : cat;
    float progress = fromCat ? 1.0 - _SliceAmount : _SliceAmount;
    float aspect = _MainTex_TexelSize.z / max(_MainTex_TexelSize.w, 1.0);
    float g = clamp((fbm(vUv * vec2(aspect, 1.0) * 4.0) - 0.5) * 1.8 + 0.5, 0.0, 1.0);
    float cut = mix(-0.1, 1.18, clamp(progress, 0.0, 1.0));
    float d = g - cut;
    vec4 col = mix(to, from, smoothstep(-0.006, 0.006, d));
    float line = 1.0 - smoothstep(0.004, 0.014, abs(d));
    float glow = d > 0.0 ? 1.0 - smoothstep(0.0, 0.05, d) : 1.0 - smoothstep(0.0, 0.02, -d);
    col.rgb += vec3(1.0, 0.72, 0.30) * glow * 0.55;
    col.rgb = mix(col.rgb, vec3(0.07, 0.04, 0.10), line * 0.85);
    fragColor = vec4(col.rgb, max(from.a, to.a));
}
