#pragma once

// The rules that all the bosses' weapons and all shots share.

namespace mirt {

class Collider;
class Fish;

// Whether a boss may hurt it.
bool IsVulnerable(const Fish* fish);

// The fish behind the collider dies, if there is one and it is vulnerable.
void KillFishOf(const Collider& collider);

// A fish to aim at, drawn again once when the first cannot be attacked. None in an empty tank.
Fish* DrawVictim();

}  // namespace mirt
