/*
 * Keeps one Box2D fixture in line with a collider's figure. The fixture sits on the collider's
 * body or, without one, on a static carrier that this class creates and destroys. The figure is
 * remembered relative to the carrier, so plain movement leaves it unchanged; once `Follow` returns
 * false, `PhysicsWorld` drops the solid and builds another. The fixture's user data leads back to
 * the collider, which is how the contact filter finds it.
 */
#include "engine/physics/solid.h"

#include "engine/physics/body.h"
#include "engine/physics/world.h"

namespace mirt {
namespace {

// Smaller changes are the rounding of moving objects.
constexpr float kTolerance = 1e-3f;

bool IsNear(Vec2 a, Vec2 b) { return Dot(a - b, a - b) < kTolerance * kTolerance; }

b2Body* MakeStaticCarrier(Vec2 position) {
  b2BodyDef definition;
  definition.position = ToBox2d(position);
  return PhysicsWorld::Get().Solver().CreateBody(&definition);
}

b2CircleShape ToCircle(const Figure& figure) {
  b2CircleShape circle;
  circle.m_p = ToBox2d(figure.centre);
  circle.m_radius = figure.radius;
  return circle;
}

// Filled in by hand: Box2D's own `Set` aborts on a box that has been scaled very thin.
b2PolygonShape ToPolygon(const Figure& figure) {
  const auto corners = figure.Corners();
  b2PolygonShape polygon;
  polygon.m_centroid = ToBox2d(figure.centre);
  polygon.m_count = 4;
  for (int i = 0; i < 4; ++i) {
    const Vec2 side = Normalized(corners[(i + 1) % 4] - corners[i]);
    polygon.m_vertices[i] = ToBox2d(corners[i]);
    // The corners run counter-clockwise, so a quarter turn clockwise points outwards: a bottom
    // side along (1, 0) gets the normal (0, -1).
    polygon.m_normals[i] = {side.y, -side.x};
  }
  return polygon;
}

}  // namespace

// The members are set in the order of their declaration, and `AroundCarrier` reads `carrier_`, so
// `figure_` has to stay declared after it.
Solid::Solid(Collider& collider, const Figure& figure)
    : body_(collider.GetBody()),
      carrier_(body_ ? body_->body_ : MakeStaticCarrier(figure.centre)),
      figure_(AroundCarrier(figure)) {
  const b2CircleShape circle = ToCircle(figure_);
  const b2PolygonShape polygon = ToPolygon(figure_);
  b2FixtureDef definition;
  // Box2D clones the shape it is given, so a pointer to a local is enough.
  definition.shape = figure.IsCircle() ? static_cast<const b2Shape*>(&circle) : &polygon;
  definition.friction = collider.options_.friction;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
  fixture_ = carrier_->CreateFixture(&definition);
}

// The body must still exist here, which is why `PhysicsWorld::NoteBodyDestroyed` resets the solids
// first.
Solid::~Solid() {
  if (body_) {
    carrier_->DestroyFixture(fixture_);
    // Box2D has just worked the mass out anew from the shapes that are left.
    body_->SetMass(body_->Mass());
  } else {
    carrier_->GetWorld()->DestroyBody(carrier_);
  }
}

Collider& Solid::Owner(b2Fixture& fixture) {
  return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool Solid::Follow(const Body* body, const Figure& figure) {
  if (body != body_) return false;
  if (!body && FromBox2d(carrier_->GetPosition()) != figure.centre) {
    carrier_->SetTransform(ToBox2d(figure.centre), 0);
  }
  // Compared with the figure the fixture was built from, not with the last step's, so that slow
  // drift adds up until it is noticed.
  const Figure now = AroundCarrier(figure);
  return IsNear(now.centre, figure_.centre) && std::abs(now.radius - figure_.radius) < kTolerance &&
         IsNear(now.halfX, figure_.halfX) && IsNear(now.halfY, figure_.halfY);
}

Figure Solid::AroundCarrier(Figure figure) const {
  // Only the position is taken off. The half sides keep their world directions, so a box that
  // turns no longer fits and is made anew.
  figure.centre -= FromBox2d(carrier_->GetPosition());
  return figure;
}

}  // namespace mirt
