#version 440
// pokerSeatedPose: bends a seated guest's figure by its pose. For every drawn point it finds the point
// of the figure to show there. The effect covers the figure's box padded by 10 % on each side, so no
// point moves further than that pad.
//   bounds: the figure's box inside the effect (x, y = the pad; z, w = the box's width and height)
//   pose: sway, lift, tilt, lean; head: the head's offset in fractions of the box
//   mouth: centre x, centre y, half width, half height in fractions of the box; expression: -1 to 1
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 bounds;
    vec4 pose;
    vec2 head;
    vec4 mouth;
    float expression;
};
layout(binding = 1) uniform sampler2D source;

vec2 rotated(vec2 point, float angle) {
    float c = cos(angle);
    float s = sin(angle);
    return vec2(c * point.x - s * point.y, s * point.x + c * point.y);
}

void main() {
    vec2 pad = bounds.xy;
    vec2 box = bounds.zw;
    vec2 area = 2.0 * pad + box;
    // The drawn point in the box's coordinates, y down; height is 0 at the seat and 1 at the top.
    vec2 point = qt_TexCoord0 * area - pad;
    float across = point.x / box.x - 0.5;
    float height = 1.0 - point.y / box.y;
    float upper = smoothstep(0.0, 1.0, clamp(height, 0.0, 1.0));
    float headWeight = smoothstep(0.40, 0.62, height);

    // How far the figure's content moved to reach this point.
    vec2 moved = vec2(0.0);
    moved.x += pose.x * box.x * upper;                          // sway: the upper body swings sideways
    moved.y -= pose.y * box.y * upper;                          // lift: the body straightens up
    moved += vec2(across * box.x * 1.5, 0.4 * box.y) * pose.w * upper; // lean: in towards the table
    moved += head * box * headWeight;

    // The mouth's corners rise with a positive expression and fall with a negative one.
    vec2 mouthCentre = mouth.xy * box + head * box;
    vec2 mouthSize = max(mouth.zw * box, vec2(0.5));
    vec2 nearMouth = (point - mouthCentre) / (mouthSize * vec2(1.7, 3.2));
    float mouthWeight = max(0.0, 1.0 - dot(nearMouth, nearMouth));
    float corner = clamp((point.x - mouthCentre.x) / mouthSize.x, -1.4, 1.4);
    moved.y -= expression * mouthSize.y * 0.9 * corner * corner * mouthWeight;

    // Tilt turns the figure about the middle of its seat, more the higher up.
    vec2 pivot = vec2(0.5 * box.x, box.y);
    vec2 from = pivot + rotated(point - moved - pivot, -pose.z * (0.35 + 0.65 * upper));
    from = point + clamp(from - point, -0.1 * box, 0.1 * box);

    vec2 texturePoint = (from + pad) / area;
    if (any(lessThan(texturePoint, vec2(0.0))) || any(greaterThan(texturePoint, vec2(1.0)))) {
        fragColor = vec4(0.0);
        return;
    }
    vec4 colour = texture(source, texturePoint);
    // A touch of warmth in the face with joy, a touch of shade with sadness.
    colour.rgb *= 1.0 + 0.05 * expression * headWeight;
    fragColor = colour * qt_Opacity;
}
