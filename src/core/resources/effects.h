#pragma once

#include <array>

#include "engine/assets/asset_name.h"

// The particle effects. Each has its proper size at a scale of 1, in the world and on a canvas.
namespace mirt::ManagerResource {

// Bursts, played once around their origin.
inline constexpr EffectName vfxExplosionBiteYellow = "tank/ExplosionBiteYellow"_effect;
inline constexpr EffectName vfxExplosionBlood = "tank/ExplosionBlood"_effect;
inline constexpr EffectName vfxExplosionAcid = "tank/ExplosionAcid"_effect;
inline constexpr EffectName vfxExplosionHit = "tank/ExplosionHit"_effect;
inline constexpr EffectName vfxExplosionKiRing = "tank/ExplosionKiRing"_effect;
inline constexpr EffectName vfxExplosionLightRainbow = "tank/ExplosionLightRainbow"_effect;
inline constexpr EffectName vfxExplosionPoison = "tank/ExplosionPoison"_effect;
inline constexpr EffectName vfxExplosionPuff = "tank/ExplosionPuff"_effect;
inline constexpr EffectName vfxExplosionPuffGreen = "tank/ExplosionPuffGreen"_effect;
inline constexpr EffectName vfxExplosionSmashNova = "tank/ExplosionSmashNova"_effect;
inline constexpr EffectName vfxExplosionSoul = "tank/ExplosionSoul"_effect;
inline constexpr EffectName vfxExplosionSparkBlue = "tank/ExplosionSparkBlue"_effect;
inline constexpr EffectName vfxExplosionSparkPurple = "tank/ExplosionSparkPurple"_effect;
inline constexpr EffectName vfxExplosionSparkRed = "tank/ExplosionSparkRed"_effect;
inline constexpr EffectName vfxExplosionStarSmall = "tank/ExplosionStarSmall"_effect;
inline constexpr EffectName vfxExplosionTextBig1 = "tank/ExplosionTextBig1"_effect;
inline constexpr EffectName vfxExplosionTextBig2 = "tank/ExplosionTextBig2"_effect;
inline constexpr EffectName vfxBubbleBlastTouch = "tank/BubbleBlastTouch"_effect;
inline constexpr EffectName vfxBurstRainbow = "tank/BurstRainbow"_effect;
inline constexpr EffectName vfxCircleOutRed = "tank/CircleOutRed"_effect;
inline constexpr EffectName vfxConfettiBlastRainbow = "tank/ConfettiBlastRainbow"_effect;
inline constexpr EffectName vfxFlashBlue = "tank/FlashBlue"_effect;
inline constexpr EffectName vfxFrozenBlast = "tank/FrozenBlast"_effect;
inline constexpr EffectName vfxGrowUpGreen = "tank/GrowUpGreen"_effect;
inline constexpr EffectName vfxLightningStrike = "tank/LightningStrike"_effect;
inline constexpr EffectName vfxSmashBigHorizontalBlue = "tank/SmashBigHorizontalBlue"_effect;
inline constexpr EffectName vfxSmashHorizontalOrange = "tank/SmashHorizontalOrange"_effect;
inline constexpr EffectName vfxTeleportRainbow = "tank/TeleportRainbow"_effect;
inline constexpr EffectName vfxWaterSplashDown = "tank/WaterSplashDown"_effect;
// Gathers for 1.65 s before it bursts.
inline constexpr EffectName vfxExplosionMegaBlue = "tank/ExplosionMegaBlue"_effect;

// Played once towards the right: mirror the object for the left.
inline constexpr EffectName vfxBlowAwayGhosty = "tank/BlowAwayGhosty"_effect;
inline constexpr EffectName vfxConfettiHorizontalRainbow = "tank/ConfettiHorizontalRainbow"_effect;
inline constexpr EffectName vfxRushStabBlue = "tank/RushStabBlue"_effect;
inline constexpr EffectName vfxWaterSplashHorizontalBear = "tank/WaterSplashHorizontalBear"_effect;
// Spikes 2 units high along the floor. Their front runs from 0.8 to 7.3 units in 0.7 s.
inline constexpr EffectName vfxIceAttackHorizontal = "tank/IceAttackHorizontal"_effect;

// Played once, standing on their origin.
inline constexpr EffectName vfxBlowUp = "tank/BlowUp"_effect;
inline constexpr EffectName vfxBlowUpSmash = "tank/BlowUpSmash"_effect;
inline constexpr EffectName vfxExplosionGroundFrostSphere =
    "tank/ExplosionGroundFrostSphere"_effect;
inline constexpr EffectName vfxIceSmashGround = "tank/IceSmashGround"_effect;
// 2 units wide and 8 high; burns for 1.5 s.
inline constexpr EffectName vfxFireColumn = "tank/FireColumn"_effect;

// Looping until they are stopped.
inline constexpr EffectName vfxAbsorbPurple = "tank/AbsorbPurple"_effect;
inline constexpr EffectName vfxAbsorbYellow = "tank/AbsorbYellow"_effect;
inline constexpr EffectName vfxBallLightLoop = "tank/BallLightLoop"_effect;
// Around a fish whose origin is its belly.
inline constexpr EffectName vfxShieldEvil = "tank/ShieldEvil"_effect;
inline constexpr EffectName vfxShieldWater = "tank/ShieldWater"_effect;
// Around a point 1.1 units above the origin.
inline constexpr EffectName vfxElectricBody = "tank/ElectricBody"_effect;
// 1 unit across, for a scale of 3.5.
inline constexpr EffectName vfxFrozenSphere = "tank/FrozenSphere"_effect;
// Reaches 1.8 units to the right, for a scale of 2.5.
inline constexpr EffectName vfxFireFlame = "tank/FireFlame"_effect;
// These stand on their origin; the aura goes behind its owner. The wall is 5.4 units wide and 3
// high.
inline constexpr EffectName vfxFireWallRed = "tank/FireWallRed"_effect;
inline constexpr EffectName vfxKiFire = "tank/KiFire"_effect;
inline constexpr EffectName vfxTeleportHeaven = "tank/TeleportHeaven"_effect;

// What a shot leaves behind as it moves; its body is a picture of art/shots/.
inline constexpr EffectName vfxBallEnergyBlue = "tank/BallEnergyBlue"_effect;
inline constexpr EffectName vfxProjectileEvilPurple = "tank/ProjectileEvilPurple"_effect;
inline constexpr EffectName vfxTrailMissileBlue = "tank/TrailMissileBlue"_effect;
// One for each gun.
inline constexpr std::array vfxBullets = {
    "tank/Bullet1"_effect, "tank/Bullet2"_effect, "tank/Bullet3"_effect, "tank/Bullet4"_effect,
    "tank/Bullet5"_effect, "tank/Bullet6"_effect, "tank/Bullet7"_effect};
// The looping flare at the source of the beam.
inline constexpr EffectName vfxLaser = "tank/Laser"_effect;

// Where a shot starts and where it hits.
inline constexpr EffectName vfxMuzzle = "tank/Muzzle"_effect;
inline constexpr EffectName vfxImpactEnergy = "tank/ImpactEnergy"_effect;
inline constexpr EffectName vfxImpactEvil = "tank/ImpactEvil"_effect;
// One for each gun.
inline constexpr std::array vfxBulletImpacts = {
    "tank/Impact1"_effect, "tank/Impact2"_effect, "tank/Impact3"_effect, "tank/Impact4"_effect,
    "tank/Impact5"_effect, "tank/Impact6"_effect, "tank/Impact7"_effect};

// For screens. All but the star burst loop; fireworks and confetti belong at the screen's centre.
inline constexpr EffectName vfxConfetti = "ui/Confetti"_effect;
inline constexpr EffectName vfxFireworks = "ui/Fireworks"_effect;
inline constexpr EffectName vfxShine = "ui/Shine"_effect;
inline constexpr EffectName vfxSparkles = "ui/Sparkles"_effect;
inline constexpr EffectName vfxStarBurst = "ui/StarBurst"_effect;

}  // namespace mirt::ManagerResource
