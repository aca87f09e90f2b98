#version 330 core
// The pixelate blend of the two worlds: _MainTex the cat world, _Texture2 the crow world.
// _Blend 1 shows the cat image, 0 the crow image; in between both are sampled in square
// cells that grow to 48 pixels at the midpoint, and cross-fade.
uniform sampler2D _MainTex;
uniform sampler2D _Texture2;
uniform vec4 _MainTex_TexelSize;
uniform float _Blend;
in vec2 vUv;
out vec4 fragColor;
void main() {
    float b = clamp(_Blend, 0.0, 1.0);
    float coarse = 1.0 - abs(2.0 * b - 1.0);
    float cell = max(1.0, floor(mix(1.0, 48.0, coarse * coarse)));
    vec2 px = vUv * _MainTex_TexelSize.zw;
    vec2 uv = cell > 1.0 ? (floor(px / cell) + 0.5) * cell * _MainTex_TexelSize.xy : vUv;
    fragColor = mix(texture(_Texture2, uv), texture(_MainTex, uv), b);
}
