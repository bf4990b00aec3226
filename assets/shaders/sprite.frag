// Follows looks.glsl. Each program is built with only the macros of the looks that it draws.

uniform lowp sampler2D picture;
uniform mat3 grade;

in vec2 uv;
in vec2 local;
in vec4 color;
flat in vec2 tone;  // Saturation and brightness.

out vec4 result;

// Keeps a mip level until it is shrunk to half, so that pictures stay crisp.
const float kMipBias = -0.5;

void main() {
#ifdef TEXTURED
  vec4 texel = texture(picture, uv, kMipBias);
  vec4 tint = color;
#else
  // Plain colour is its own picture, so that the looks alter it too.
  vec4 texel = color;
  vec4 tint = vec4(1.0);
#endif

#ifdef MASK
  if (texel.a < 0.5) discard;
#endif
#ifdef GRADED
  texel.rgb = clamp(grade * texel.rgb, 0.0, texel.a);
#endif
#ifdef TONED
  texel.rgb = clamp(mix(vec3(Lightness(texel.rgb)), texel.rgb, tone.x) * tone.y, 0.0, texel.a);
#endif
#ifdef PATTERNED
  vec4 patterned = Patterned(vec4(texel.rgb / max(texel.a, 0.004), texel.a), local);
  texel = vec4(clamp(patterned.rgb, 0.0, 1.0) * patterned.a, patterned.a);
#endif

  result = texel * tint;
}
