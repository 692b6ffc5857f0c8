#pragma once

// Reflection: every component, plain record and data-asset type declares its fields once, by
// name; the scene loader, the validator, the headless driver and the authoring tools all read
// and write them through this registry.
//
//   class Lamp : public engine::ComponentT<Lamp> {
//   public:
//       static void Reflect(engine::TypeBuilder<Lamp>& t) {
//           t.field("fSpeed", &Lamp::fSpeed)
//            .field("objTarget", &Lamp::objTarget)
//            .method("TurnOn", &Lamp::TurnOn);
//       }
//       float fSpeed = 1;
//       engine::Handle<engine::GameObject> objTarget;
//       void TurnOn();
//   };
//   registry.component<Lamp>("Lamp");
//   registry.component<BigLamp, Lamp>("BigLamp");     // inherits Lamp's fields and methods
//   registry.record<Settings>("Settings", [](auto& t) { t.field("iCount", &Settings::iCount); });
//   registry.asset<HintData>("HintData");
//   registry.enumeration<Kind>("KIND", {{"finding_item", Kind::finding_item}, ...});
//
// Component constructors only set defaults: the loader makes scratch instances to check a
// scene before building it. Set-up belongs in Awake.
//
// The parts: reflect_context.hpp (reading and writing), reflect_types.hpp (the registry and what
// a type is made of), reflect_values.hpp (each kind of field value) and reflect_builder.hpp
// (declaring a type). This header brings them all.

#include "engine/scene/reflect_builder.hpp"
#include "engine/scene/reflect_context.hpp"
#include "engine/scene/reflect_types.hpp"
#include "engine/scene/reflect_values.hpp"
