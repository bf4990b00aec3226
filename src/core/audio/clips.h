/*
 * Gives music and sound effects names that the compiler checks, so that a mistyped one fails to
 * build. A single constant repeats the path of its asset: acMusic_ stands for music/ and acSound_
 * for sounds/, and the rest is the same letter for letter. Callers pass the constant to PlaySound,
 * as the arena does when a level is reached. Not every sound has to be listed: the arena writes
 * sounds/arena/Spawn and its like as literals on the spot. As inline constexpr values, the
 * constants are one object each in the whole program, however many files include them.
 */
#pragma once

#include "engine/assets/asset_name.h"

namespace mirt {

inline constexpr Sound acMusic_Mirt_Menu = "music/Mirt_Menu"_sound;
// Five constants and not an array, so code cannot reach them by a level number. Tracks 2, 3 and 4
// are also part of acMusic_Match3: a new path for one of them changes the music there too, while 1
// and 5 are used in no list here.
inline constexpr Sound acMusic_Mirt_Adventure_1 = "music/Mirt_Adventure_1"_sound;
inline constexpr Sound acMusic_Mirt_Adventure_2 = "music/Mirt_Adventure_2"_sound;
inline constexpr Sound acMusic_Mirt_Adventure_3 = "music/Mirt_Adventure_3"_sound;
inline constexpr Sound acMusic_Mirt_Adventure_4 = "music/Mirt_Adventure_4"_sound;
inline constexpr Sound acMusic_Mirt_Adventure_5 = "music/Mirt_Adventure_5"_sound;
inline constexpr Sound acMusic_Mirt_Boss = "music/Mirt_Boss"_sound;
inline constexpr Sound acMusic_Minigame = "music/Minigame"_sound;
// The one array among these names, so it cannot be passed where a single Sound is wanted. It holds
// four tracks, index 0 to 3, one of its own and three shared with the adventure. Those three must
// be declared above it. Callers do best to take the length from std::size, so that a track can be
// added or dropped here alone; an index of 4 would read past the end.
inline constexpr Sound acMusic_Match3[] = {"music/Match3"_sound, acMusic_Mirt_Adventure_2,
                                           acMusic_Mirt_Adventure_3, acMusic_Mirt_Adventure_4};

// The effects stand in alphabetical order, which makes a new one easy to place and a duplicate
// easy to spot.
inline constexpr Sound acSound_BiteBig = "sounds/BiteBig"_sound;
inline constexpr Sound acSound_BiteMedium = "sounds/BiteMedium"_sound;
// Numbered variants are constants of their own. A caller that wants variety has to choose among
// the three names itself.
inline constexpr Sound acSound_BiteMonster1 = "sounds/BiteMonster1"_sound;
inline constexpr Sound acSound_BiteMonster2 = "sounds/BiteMonster2"_sound;
inline constexpr Sound acSound_BiteMonster3 = "sounds/BiteMonster3"_sound;
inline constexpr Sound acSound_BlowFire = "sounds/BlowFire"_sound;
inline constexpr Sound acSound_BubbleBubbling = "sounds/BubbleBubbling"_sound;
inline constexpr Sound acSound_BubblePop = "sounds/BubblePop"_sound;
inline constexpr Sound acSound_BubblePop2 = "sounds/BubblePop2"_sound;
inline constexpr Sound acSound_ChargeUp = "sounds/ChargeUp"_sound;
inline constexpr Sound acSound_ChargeUp2 = "sounds/ChargeUp2"_sound;
inline constexpr Sound acSound_Click = "sounds/Click"_sound;
// The arena plays this when a gem is taken, so a different asset here is heard in play as well.
inline constexpr Sound acSound_Click_High = "sounds/Click_High"_sound;
inline constexpr Sound acSound_CloneMonster = "sounds/CloneMonster"_sound;
inline constexpr Sound acSound_CoinCollect = "sounds/CoinCollect"_sound;
inline constexpr Sound acSound_Dialog = "sounds/Dialog"_sound;
inline constexpr Sound acSound_DieLostBody = "sounds/DieLostBody"_sound;
inline constexpr Sound acSound_DieWithBody = "sounds/DieWithBody"_sound;
inline constexpr Sound acSound_Dolphin = "sounds/Dolphin"_sound;
// The string is what names the asset, so its spelling has to equal the asset's. Change a letter on
// one side only and the two no longer match.
inline constexpr Sound acSound_EatAgressive = "sounds/EatAgressive"_sound;
inline constexpr Sound acSound_EatAgressiveMore = "sounds/EatAgressiveMore"_sound;
inline constexpr Sound acSound_EatHigh = "sounds/EatHigh"_sound;
inline constexpr Sound acSound_EatLow = "sounds/EatLow"_sound;
inline constexpr Sound acSound_EatMedium = "sounds/EatMedium"_sound;
inline constexpr Sound acSound_Electric_Long = "sounds/Electric_Long"_sound;
inline constexpr Sound acSound_ExplosionAcid = "sounds/ExplosionAcid"_sound;
inline constexpr Sound acSound_ExplosionCrash = "sounds/ExplosionCrash"_sound;
inline constexpr Sound acSound_ExplosionElectric = "sounds/ExplosionElectric"_sound;
inline constexpr Sound acSound_ExplosionFrozen = "sounds/ExplosionFrozen"_sound;
inline constexpr Sound acSound_ExplosionMetal = "sounds/ExplosionMetal"_sound;
inline constexpr Sound acSound_ExplosionPlasma = "sounds/ExplosionPlasma"_sound;
inline constexpr Sound acSound_ExplosionPoison = "sounds/ExplosionPoison"_sound;
inline constexpr Sound acSound_ExplosionRocket = "sounds/ExplosionRocket"_sound;
inline constexpr Sound acSound_ExplosionSmoke = "sounds/ExplosionSmoke"_sound;
inline constexpr Sound acSound_ExplosionSparkle = "sounds/ExplosionSparkle"_sound;
inline constexpr Sound acSound_FlameColumn = "sounds/FlameColumn"_sound;
inline constexpr Sound acSound_FlameWall = "sounds/FlameWall"_sound;
inline constexpr Sound acSound_GrowUp = "sounds/GrowUp"_sound;
inline constexpr Sound acSound_Heaven = "sounds/Heaven"_sound;
inline constexpr Sound acSound_Hit = "sounds/Hit"_sound;
// A name that extends another, such as the three that follow, is an asset of its own. Nothing here
// falls back from the longer name to the shorter.
inline constexpr Sound acSound_HitGround = "sounds/HitGround"_sound;
inline constexpr Sound acSound_HitGroundIce = "sounds/HitGroundIce"_sound;
inline constexpr Sound acSound_HitGroundWater = "sounds/HitGroundWater"_sound;
inline constexpr Sound acSound_HitSword = "sounds/HitSword"_sound;
inline constexpr Sound acSound_Hologram = "sounds/Hologram"_sound;
inline constexpr Sound acSound_ImpactFromFar = "sounds/ImpactFromFar"_sound;
inline constexpr Sound acSound_Intro = "sounds/Intro"_sound;
inline constexpr Sound acSound_IntroNext = "sounds/IntroNext"_sound;
inline constexpr Sound acSound_JingleBell = "sounds/JingleBell"_sound;
inline constexpr Sound acSound_JumpFrog = "sounds/JumpFrog"_sound;
inline constexpr Sound acSound_JumpJelly = "sounds/JumpJelly"_sound;
inline constexpr Sound acSound_JumpWater = "sounds/JumpWater"_sound;
inline constexpr Sound acSound_JumpWaterBig = "sounds/JumpWaterBig"_sound;
inline constexpr Sound acSound_JumpWaterEvil = "sounds/JumpWaterEvil"_sound;
inline constexpr Sound acSound_JumpWaterMedium = "sounds/JumpWaterMedium"_sound;
inline constexpr Sound acSound_LazerBeam = "sounds/LazerBeam"_sound;
inline constexpr Sound acSound_LevelComplete = "sounds/LevelComplete"_sound;
inline constexpr Sound acSound_LevelFailed = "sounds/LevelFailed"_sound;
inline constexpr Sound acSound_LevelPreComplete = "sounds/LevelPreComplete"_sound;
inline constexpr Sound acSound_LightningStrike = "sounds/LightningStrike"_sound;
inline constexpr Sound acSound_MachineDown = "sounds/MachineDown"_sound;
// Match3_ is part of the file's name and not a folder, unlike arena/ in the paths the arena writes
// itself. Turning the underscore into a slash would name a different asset.
inline constexpr Sound acSound_Match3_Absorb = "sounds/Match3_Absorb"_sound;
inline constexpr Sound acSound_Match3_CreateSpecial = "sounds/Match3_CreateSpecial"_sound;
inline constexpr Sound acSound_Match3_CreateSpecialCat = "sounds/Match3_CreateSpecialCat"_sound;
inline constexpr Sound acSound_Match3_CreateSpecialColorful =
    "sounds/Match3_CreateSpecialColorful"_sound;
inline constexpr Sound acSound_Match3_Drop = "sounds/Match3_Drop"_sound;
inline constexpr Sound acSound_Match3_DropStipedColorBomb =
    "sounds/Match3_DropStipedColorBomb"_sound;
inline constexpr Sound acSound_Match3_Electric = "sounds/Match3_Electric"_sound;
inline constexpr Sound acSound_Match3_Electric_Short = "sounds/Match3_Electric_Short"_sound;
inline constexpr Sound acSound_Match3_ExplodeBomb = "sounds/Match3_ExplodeBomb"_sound;
inline constexpr Sound acSound_Match3_ExplodeHammer = "sounds/Match3_ExplodeHammer"_sound;
inline constexpr Sound acSound_Match3_ExplodeLine = "sounds/Match3_ExplodeLine"_sound;
inline constexpr Sound acSound_Match3_Pop = "sounds/Match3_Pop"_sound;
inline constexpr Sound acSound_Match3_Pop2 = "sounds/Match3_Pop2"_sound;
inline constexpr Sound acSound_Match3_SparkleNotify = "sounds/Match3_SparkleNotify"_sound;
inline constexpr Sound acSound_Match3_SparkleNotify2 = "sounds/Match3_SparkleNotify2"_sound;
inline constexpr Sound acSound_Match3_Swiss = "sounds/Match3_Swiss"_sound;
inline constexpr Sound acSound_Match3_TimeOut = "sounds/Match3_TimeOut"_sound;
inline constexpr Sound acSound_Match3_TongueSpin = "sounds/Match3_TongueSpin"_sound;
inline constexpr Sound acSound_Match3_Whistle = "sounds/Match3_Whistle"_sound;
inline constexpr Sound acSound_Match3_Wrong = "sounds/Match3_Wrong"_sound;
inline constexpr Sound acSound_MonsterRoar = "sounds/MonsterRoar"_sound;
inline constexpr Sound acSound_Notify = "sounds/Notify"_sound;
inline constexpr Sound acSound_Notify2 = "sounds/Notify2"_sound;
inline constexpr Sound acSound_Reload = "sounds/Reload"_sound;
// Played by the arena when a level is reached, while acSound_Reward_Short marks a power-up taken.
// They are separate assets: the short one is not cut from the long one, so replacing one leaves
// the other as it was.
inline constexpr Sound acSound_Reward = "sounds/Reward"_sound;
inline constexpr Sound acSound_Reward_Short = "sounds/Reward_Short"_sound;
inline constexpr Sound acSound_Reward_Short_2 = "sounds/Reward_Short_2"_sound;
inline constexpr Sound acSound_Score = "sounds/Score"_sound;
inline constexpr Sound acSound_Score_Done = "sounds/Score_Done"_sound;
inline constexpr Sound acSound_ScreamThreaten = "sounds/ScreamThreaten"_sound;
inline constexpr Sound acSound_ShootPlasma = "sounds/ShootPlasma"_sound;
inline constexpr Sound acSound_ShootRocket = "sounds/ShootRocket"_sound;
inline constexpr Sound acSound_SleepFall = "sounds/SleepFall"_sound;
inline constexpr Sound acSound_SpeedUp = "sounds/SpeedUp"_sound;
inline constexpr Sound acSound_SpellMagic = "sounds/SpellMagic"_sound;
inline constexpr Sound acSound_SpitOut = "sounds/SpitOut"_sound;
inline constexpr Sound acSound_StarPopup = "sounds/StarPopup"_sound;
inline constexpr Sound acSound_SwallowIn = "sounds/SwallowIn"_sound;
inline constexpr Sound acSound_SwordSwing = "sounds/SwordSwing"_sound;
inline constexpr Sound acSound_Transition = "sounds/Transition"_sound;
inline constexpr Sound acSound_TransitionSoft = "sounds/TransitionSoft"_sound;
inline constexpr Sound acSound_WarningBoss = "sounds/WarningBoss"_sound;
inline constexpr Sound acSound_Whoosh = "sounds/Whoosh"_sound;
// The digit follows directly here, but after an underscore in acSound_Reward_Short_2. Each name
// copies its path, so look a variant up instead of deriving its name by rule.
inline constexpr Sound acSound_Whoosh2 = "sounds/Whoosh2"_sound;
inline constexpr Sound acSound_WhooshSword = "sounds/WhooshSword"_sound;
inline constexpr Sound acSound_WhooshWhistle = "sounds/WhooshWhistle"_sound;

}  // namespace mirt
