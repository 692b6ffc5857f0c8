#include "engine/scene/engine_types.hpp"

#include "engine/core/camera.hpp"
#include "engine/core/physics2d.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/reflect.hpp"

namespace engine {

void RegisterEngineTypes(TypeRegistry& r) {
    // These five get a name and nothing more: no fields are listed for them here.
    r.nameType(typeid(GameObject), "GameObject");
    r.nameType(typeid(Sprite), "Sprite");
    r.nameType(typeid(AudioClip), "AudioClip");
    r.nameType(typeid(TextAsset), "TextAsset");
    r.nameType(typeid(Font), "Font");

    // Every object has one; written as position, rotation and scale. Registered so that
    // fields may refer to transforms.
    r.component<Transform>("Transform", [](TypeBuilder<Transform>&) {});

    // The string and the member pointer are independent: renaming the C++ member leaves the
    // field's registered name as it was, while changing the string changes that name.
    r.component<Camera>("Camera", [](TypeBuilder<Camera>& t) {
        t.field("orthographicSize", &Camera::orthographicSize)
            .field("depth", &Camera::depth)
            .field("cullingMask", &Camera::cullingMask)
            .field("backgroundColor", &Camera::backgroundColor)
            .field("clearsBackground", &Camera::clearsBackground);
    });

    // Each enum value is paired with its own string, so a value added to BodyType needs a line
    // here to have a name.
    r.enumeration<Rigidbody2D::BodyType>("Rigidbody2D::BodyType",
                                         {{"Dynamic", Rigidbody2D::BodyType::Dynamic},
                                          {"Kinematic", Rigidbody2D::BodyType::Kinematic},
                                          {"Static", Rigidbody2D::BodyType::Static}});
    r.component<Rigidbody2D>("Rigidbody2D", [](TypeBuilder<Rigidbody2D>& t) {
        t.field("bodyType", &Rigidbody2D::bodyType).field("simulated", &Rigidbody2D::simulated);
    });
    // The box, circle and polygon below give this type as their second type argument and list just
    // their own shape, leaving offset and isTrigger to this registration.
    r.component<Collider2D>("Collider2D", [](TypeBuilder<Collider2D>& t) {
        t.field("offset", &Collider2D::offset).field("isTrigger", &Collider2D::isTrigger);
    });
    r.component<BoxCollider2D, Collider2D>("BoxCollider2D", [](TypeBuilder<BoxCollider2D>& t) {
        t.field("size", &BoxCollider2D::size);
    });
    r.component<CircleCollider2D, Collider2D>(
        "CircleCollider2D",
        [](TypeBuilder<CircleCollider2D>& t) { t.field("radius", &CircleCollider2D::radius); });
    r.component<PolygonCollider2D, Collider2D>(
        "PolygonCollider2D",
        [](TypeBuilder<PolygonCollider2D>& t) { t.field("points", &PolygonCollider2D::points); });
}

}  // namespace engine
