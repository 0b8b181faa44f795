#version 440

// Shows the blurred backdrop of a dialog as much as `strength` says.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float strength;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    // While the copy of the window is being taken this draws into it: it must draw nothing, and read nothing.
    if (strength <= 0.0) {
        fragColor = vec4(0.0);
        return;
    }
    fragColor = texture(source, qt_TexCoord0) * (strength * qt_Opacity);
}
