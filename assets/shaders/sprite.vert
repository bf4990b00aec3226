// The renderer puts the version and a macro for each feature in use before this.

uniform vec2 viewSize;

layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inLocal;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inTone;

out vec2 uv;
out vec2 local;
out vec4 color;
flat out vec2 tone;

void main() {
  uv = inUv;
  local = inLocal;
  color = inColor;
  tone = inTone;
  gl_Position = vec4(inPosition / viewSize * 2.0 - 1.0, 0.0, 1.0);
}
