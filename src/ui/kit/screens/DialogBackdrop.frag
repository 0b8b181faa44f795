#version 440

// The blur of a dialog's backdrop: a Gaussian of standard deviation 2 pixels over a copy of the window at half its
// resolution, as three by three taps 2.5 pixels apart, each of which the texture's filtering already spreads over
// several pixels.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The distance between taps, in texture coordinates: none leaves the copy as it is.
    vec2 spread;
};

layout(binding = 1) uniform sampler2D source;

const float kCentre = 0.522;
const float kSide = 0.239;

void main()
{
    vec4 sum = vec4(0.0);
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            float weight = (i == 0 ? kCentre : kSide) * (j == 0 ? kCentre : kSide);
            sum += weight * texture(source, qt_TexCoord0 + vec2(float(i), float(j)) * spread);
        }
    }
    fragColor = sum * qt_Opacity;
}
