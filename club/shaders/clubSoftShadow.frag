#version 440
// clubSoftShadow: the source's shape, blurred and filled with one colour. Each point averages the
// source's coverage over a 9 × 9 grid spanning spread on each side, weighted as a Gaussian whose
// standard deviation is half the spread, so the shadow's soft edge is as wide as the spread.
//   shadowColor: the shadow's colour with its opacity (not premultiplied)
//   spread: the blur's reach in texture coordinates, x and y
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 shadowColor;
    vec2 spread;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    float coverage = 0.0;
    float total = 0.0;
    for (int column = -4; column <= 4; ++column) {
        for (int row = -4; row <= 4; ++row) {
            vec2 step = vec2(float(column), float(row)) / 4.0;
            float weight = exp(-2.0 * dot(step, step));
            coverage += texture(source, qt_TexCoord0 + step * spread).a * weight;
            total += weight;
        }
    }
    float alpha = shadowColor.a * coverage / total * qt_Opacity;
    fragColor = vec4(shadowColor.rgb * alpha, alpha);
}
