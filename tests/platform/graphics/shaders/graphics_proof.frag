#version 440
// A left-to-right ramp from blue to red: only a running shader draws it.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
};

void main() {
    fragColor = vec4(qt_TexCoord0.x, 0.25, 1.0 - qt_TexCoord0.x, 1.0) * qt_Opacity;
}
