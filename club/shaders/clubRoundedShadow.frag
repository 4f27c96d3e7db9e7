#version 440
// clubRoundedShadow: the shadow or glow of a rounded rectangle, as a Gaussian blur of its shape would draw
// it, worked out for each point instead of blurred from a picture: exact across, sampled along.
//   box: the shape inside the effect (x, y, width, height in pixels); size: the effect's size in pixels
//   color: the shade (not premultiplied); corner: the shape's corner radius; sigma: the blur's deviation
//   spread: how much of the shade reaches full strength near the edge, 0 to below 1
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 box;
    vec2 size;
    vec4 color;
    float corner;
    float sigma;
    float spread;
};

const float pi = 3.14159265;

float gaussian(float x, float deviation) {
    return exp(-(x * x) / (2.0 * deviation * deviation)) / (sqrt(2.0 * pi) * deviation);
}

// The error function within about 5e-4.
vec2 erf(vec2 x) {
    vec2 s = sign(x);
    vec2 a = abs(x);
    vec2 t = 1.0 + (0.278393 + (0.230389 + 0.078108 * (a * a)) * a) * a;
    t *= t;
    return s - s / (t * t);
}

// The blurred coverage of one row of the shape, y away from its centre line.
float rowCoverage(float x, float y, float deviation, float radius, vec2 half_size) {
    float delta = min(half_size.y - radius - abs(y), 0.0);
    float curved = half_size.x - radius + sqrt(max(0.0, radius * radius - delta * delta));
    vec2 integral = 0.5 + 0.5 * erf((x + vec2(-curved, curved)) * (sqrt(0.5) / deviation));
    return integral.y - integral.x;
}

float coverage(vec2 point, float deviation) {
    vec2 half_size = 0.5 * box.zw;
    float radius = min(corner, min(half_size.x, half_size.y));
    vec2 p = point - (box.xy + half_size);
    float low = p.y - half_size.y;
    float high = p.y + half_size.y;
    float start = clamp(-3.0 * deviation, low, high);
    float end = clamp(3.0 * deviation, low, high);
    float step = (end - start) / 4.0;
    float y = start + 0.5 * step;
    float value = 0.0;
    for (int i = 0; i < 4; ++i) {
        value += rowCoverage(p.x, p.y - y, deviation, radius, half_size) * gaussian(y, deviation) * step;
        y += step;
    }
    return value;
}

void main() {
    float deviation = max(sigma, 0.3);
    float alpha = clamp(coverage(qt_TexCoord0 * size, deviation) / (1.0 - spread), 0.0, 1.0);
    float strength = alpha * color.a * qt_Opacity;
    fragColor = vec4(color.rgb * strength, strength);
}
