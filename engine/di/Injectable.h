#pragma once

namespace engine {

class IInstantiator;

// An object that takes its dependencies through a method (a scene component's Construct)
// rather than its constructor. Typical body:
//   void InjectFrom(engine::IInstantiator& from) override {
//       Base::InjectFrom(from);                        // every class of a hierarchy, base first
//       from.InjectMethod(*this, &Self::Construct);
//   }
class IInjectable {
public:
    virtual ~IInjectable();
    virtual void InjectFrom(IInstantiator& instantiator) = 0;
};

}  // namespace engine
