#version 330 core
// Keeps what is brighter than _Threshold (soft knee), at half size.
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Threshold;
in vec2 vUv;
out vec4 fragColor;
void main() {
    vec2 o = _MainTex_TexelSize.xy * 0.5;
    vec3 c = 0.25 * (texture(_MainTex, vUv + vec2(-o.x, -o.y)).rgb + texture(_MainTex, vUv + vec2(o.x, -o.y)).rgb +
                     texture(_MainTex, vUv + vec2(-o.x, o.y)).rgb + texture(_MainTex, vUv + vec2(o.x, o.y)).rgb);
    float br = max(c.r, max(c.g, c.b));
    float knee = max(_Threshold * 0.5, 1e-4);
    float soft = clamp(br - _Threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-5);
    float w = max(soft, br - _Threshold) / max(br, 1e-4);
    fragColor = vec4(c * w, 1.0);
}
