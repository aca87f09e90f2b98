#version 330 core
// Nine-tap Gaussian along _Direction (1,0) or (0,1).
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Direction;
in vec2 vUv;
out vec4 fragColor;
void main() {
    const float w[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
    vec2 step = _Direction.xy * _MainTex_TexelSize.xy * 1.5;
    vec3 c = texture(_MainTex, vUv).rgb * w[0];
    for (int i = 1; i < 5; ++i) {
        c += texture(_MainTex, vUv + step * float(i)).rgb * w[i];
        c += texture(_MainTex, vUv - step * float(i)).rgb * w[i];
    }
    fragColor = vec4(c, 1.0);
}
