// The patterned looks. Each takes a colour with straight alpha and a point in the drawable's own
// pixels, so that a pattern runs on across the parts of a rig. Dark outlines and pupils stay dark.

precision highp float;

uniform float time;
uniform float camouflage;
uniform float rainbow;
uniform float frozen;
uniform float burn;
uniform float hologram;
uniform float alphaDissolve;
uniform float glowDissolve;

float Lightness(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }

// From 0 to 1 and back once for each whole number.
float Zigzag(float x) { return abs(fract(x) * 2.0 - 1.0); }

// Smooth blots from 0 to 1, about one to a unit square.
float Noise(vec2 p) {
  vec2 cell = mod(floor(p), 64.0);
  vec2 ease = smoothstep(0.0, 1.0, fract(p));
  vec4 x = mod(cell.xxxx + vec4(0, 1, 0, 1), 64.0);
  vec4 y = mod(cell.yyyy + vec4(0, 0, 1, 1), 64.0);
  vec4 corners = fract(x * 0.3183 + y * 0.7071 + 0.13) * 17.0;
  corners = fract(corners * (corners + y * 0.619));
  vec2 rows = mix(corners.xz, corners.yw, ease.x);
  return mix(rows.x, rows.y, ease.y);
}

// Blots with ragged edges.
float Blots(vec2 p) { return Noise(p) * 0.7 + Noise(mat2(2.1, 1.3, -1.3, 2.1) * p) * 0.3; }

// Shades of `middle`, from `dark` to `light`.
vec3 Ramp(vec3 dark, vec3 middle, vec3 light, float lightness) {
  vec3 lower = mix(dark, middle, smoothstep(0.1, 0.6, lightness));
  return mix(lower, light, smoothstep(0.6, 1.0, lightness));
}

vec3 Camouflaged(vec3 rgb, vec2 p) {
  vec3 cloth = vec3(0.45, 0.56, 0.25);
  cloth = mix(cloth, vec3(0.78, 0.72, 0.46), smoothstep(0.56, 0.59, Blots(p / vec2(26, 17))));
  cloth = mix(cloth, vec3(0.2, 0.3, 0.14), smoothstep(0.58, 0.61, Blots(p / vec2(22, 15) + 23.0)));
  float lightness = Lightness(rgb);
  return mix(cloth * (0.15 + lightness * 1.35), rgb, smoothstep(0.88, 0.97, lightness));
}

vec3 Rainbow(vec3 rgb, vec2 p) {
  float turn = (p.x + p.y * 0.5) / 170.0 - time * 0.35;
  vec3 hue = clamp(abs(fract(turn + vec3(0, 2, 1) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
  return Ramp(hue * 0.2, mix(hue, vec3(1.0), 0.15), vec3(1.0), pow(Lightness(rgb), 1.15));
}

vec3 Frozen(vec3 rgb, vec2 p) {
  vec3 ice = Ramp(vec3(0.08, 0.22, 0.5), vec3(0.45, 0.78, 0.98), vec3(0.95, 1, 1), Lightness(rgb));
  // Two families of slanted lines cut the ice into facets, each of its own lightness.
  vec2 facet = mat2(0.8, 0.5, -0.45, 0.9) * p / 24.0;
  float crack = 1.0 - smoothstep(0.0, 0.035, abs(Noise(p / 34.0) - 0.5));
  float glint = smoothstep(0.92, 1.0, Zigzag((p.x + p.y) / 420.0 - time * 0.3));
  return ice + (Noise(floor(facet)) - 0.5) * 0.16 + crack * 0.2 + glint * 0.3;
}

vec3 Burning(vec3 rgb, vec2 p) {
  float flame = Blots(p / vec2(22, 36) - vec2(0.0, time * 1.6));
  float lightness = Lightness(rgb);
  vec3 charred = rgb * vec3(0.5, 0.22, 0.16);
  vec3 fire = Ramp(vec3(0.7, 0.08, 0), vec3(1, 0.42, 0.03), vec3(1, 0.95, 0.5), flame * 2.0 - 0.6);
  fire *= 0.35 + 0.65 * smoothstep(0.1, 0.4, lightness);
  return mix(mix(charred, fire, smoothstep(0.34, 0.5, flame)), rgb, smoothstep(0.9, 1.0, lightness));
}

vec4 Hologram(vec4 texel, vec2 p) {
  float line = smoothstep(0.25, 0.75, Zigzag(p.y / 11.0 - time * 1.5));
  float sweep = smoothstep(0.85, 1.0, Zigzag(p.y / 260.0 - time * 0.5));
  vec3 light = Ramp(vec3(0, 0.3, 0.7), vec3(0.1, 0.9, 1), vec3(0.85, 1, 1), Lightness(texel.rgb));
  return vec4(light + line * 0.12 + sweep * 0.35, texel.a * mix(0.45, 0.85, line));
}

// How far a point is from crumbling: below 0 everywhere when nothing is left, above `margin`
// everywhere when all is.
float Solidity(vec2 p, float left, float margin) {
  return left * (1.0 + margin) - clamp(Blots(p / 20.0) * 1.3 - 0.15, 0.0, 1.0);
}

vec4 GlowDissolved(vec4 texel, vec2 p) {
  const float kRim = 0.3;
  float solidity = Solidity(p, glowDissolve, kRim);
  vec3 glow = mix(vec3(1, 1, 0.8), vec3(1, 0.5, 0.05), smoothstep(0.03, kRim * 0.6, solidity));
  return vec4(mix(glow, texel.rgb, smoothstep(kRim * 0.55, kRim, solidity)),
              texel.a * smoothstep(0.0, 0.03, solidity));
}

vec4 Patterned(vec4 texel, vec2 p) {
#ifdef CAMOUFLAGE
  texel.rgb = mix(texel.rgb, Camouflaged(texel.rgb, p), camouflage);
#endif
#ifdef RAINBOW
  texel.rgb = mix(texel.rgb, Rainbow(texel.rgb, p), rainbow);
#endif
#ifdef FROZEN
  texel.rgb = mix(texel.rgb, Frozen(texel.rgb, p), frozen);
#endif
#ifdef BURN
  texel.rgb = mix(texel.rgb, Burning(texel.rgb, p), burn);
#endif
#ifdef HOLOGRAM
  texel = mix(texel, Hologram(texel, p), hologram);
#endif
#ifdef ALPHA_DISSOLVE
  texel.a *= smoothstep(0.0, 0.15, Solidity(p, alphaDissolve, 0.15));
#endif
#ifdef GLOW_DISSOLVE
  texel = GlowDissolved(texel, p);
#endif
  return texel;
}
