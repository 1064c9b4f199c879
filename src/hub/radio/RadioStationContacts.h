/*
 * Declares the concrete contacts of the radio, each answering whether it is shown, whether its dot
 * is lit and what a press opens. They share RadioStationContactWidget, which calls these answers
 * from Setup, RefreshNotification and ClickPerformed. Two small bases sit in between: one re-reads
 * the dot by frame count, the other ties it to one kind of trade. Service pointers are borrowed
 * and null until injection, so the conditions test them and answer false.
 */
#pragma once

#include <string>

#include "engine/schema/Schema.h"
#include "hub/radio/RadioStationContactWidget.h"

namespace game {

class ICompletedObjectives;
class IConverterFacade;
class IFeatureUnlocks;
class IGarageObjectivesService;
class IGarageProgressService;
class IScavengersFacade;
class ISceneService;
class IShopManager;
class ITradeService;
class ITrinketsServices;
// Declared without its values, so the underlying type is int; the full definition must use the
// same type or the two will not compile together.
enum class TradeType;

// The radio's seven contacts, one per camp service.

// Lights for a run ready to claim and for a full idle-loot cap alike.
class RadioStationContactScavengers final : public RadioStationContactWidget {
public:
    // The screen is found by this class name at run time, so no include is needed, but renaming
    // the class without changing this text breaks the press.
    static constexpr const char* DIALOG = "game::ScavengersDialog";
    static void Describe(engine::Schema<RadioStationContactScavengers>& s) {
        s.Base<RadioStationContactWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFeatureUnlocks& features, IScavengersFacade& scavengers, ISceneService& scene);
    bool CanBeShown() override;
    bool IsNotificationActive() override;

protected:
    void OnClickSuccessful() override { ForwardNamed(DIALOG); }

private:
    IFeatureUnlocks* features_ = nullptr;
    IScavengersFacade* scavengers_ = nullptr;
};

// Lights for a finished conversion, once the courier's objective is done; converters that run
// by themselves do not refresh it.
class RadioStationContactCourier final : public RadioStationContactWidget {
public:
    // Controls only the dot; being shown depends on objectiveToComplete.
    static constexpr const char* NOTIFICATION_OBJECTIVE = "a8e2b4fc-77c1-40d5-a00a-ce1c80f83ff5";
    // Filled in through the schema. Left empty, it keeps the contact hidden.
    std::string objectiveToComplete;

    static void Describe(engine::Schema<RadioStationContactCourier>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& objectives, IConverterFacade& converters,
                   ISceneService& scene);
    bool CanBeShown() override;
    bool IsNotificationActive() override;

protected:
    void OnClickSuccessful() override;

private:
    ICompletedObjectives* objectives_ = nullptr;
    IConverterFacade* converters_ = nullptr;
};

// Re-reads its condition every REFRESH_FRAME frames while it is active.
class FrameRefreshedContact : public RadioStationContactWidget {
public:
    // Used as a divisor, so it must not be zero. A smaller value makes the dot react sooner but
    // queries the services more often.
    static constexpr int REFRESH_FRAME = 120;

protected:
    void Update() override;
};

class RadioStationContactEnhancer final : public FrameRefreshedContact {
public:
    static void Describe(engine::Schema<RadioStationContactEnhancer>& s) {
        // The schema goes straight to RadioStationContactWidget, because FrameRefreshedContact
        // adds no fields of its own to describe.
        s.Base<RadioStationContactWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFeatureUnlocks& features, ITrinketsServices& trinkets);
    bool CanBeShown() override;
    bool IsNotificationActive() override;

protected:
    void OnClickSuccessful() override;

private:
    IFeatureUnlocks* features_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
};

class RadioStationContactMechanic final : public FrameRefreshedContact {
public:
    // Decides whether the contact is shown; the dot depends on the garage services instead.
    static constexpr const char* SHOWN_OBJECTIVE = "9a70fb47-9290-4312-b302-65202970b5a4";
    static void Describe(engine::Schema<RadioStationContactMechanic>& s) {
        s.Base<RadioStationContactWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& objectives, IGarageObjectivesService& garageObjectives,
                   IGarageProgressService& garageProgress);
    bool CanBeShown() override;
    bool IsNotificationActive() override;

protected:
    void OnClickSuccessful() override;

private:
    ICompletedObjectives* objectives_ = nullptr;
    IGarageObjectivesService* garageObjectives_ = nullptr;
    IGarageProgressService* garageProgress_ = nullptr;
};

// Subscribes to nothing and does not poll, so a change in the shop data reaches the dot only at
// the next Setup or RefreshNotification call.
class RadioStationContactMerchant final : public RadioStationContactWidget {
public:
    static constexpr const char* SHOWN_OBJECTIVE = "57458f77-efbb-48d6-9034-cb224a4d21a8";
    static constexpr const char* DIALOG = "game::MerchantDialog";
    static void Describe(engine::Schema<RadioStationContactMerchant>& s) {
        s.Base<RadioStationContactWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& objectives, IShopManager& shop);
    bool CanBeShown() override;
    bool IsNotificationActive() override;

protected:
    void OnClickSuccessful() override { ForwardNamed(DIALOG); }

private:
    ICompletedObjectives* objectives_ = nullptr;
    IShopManager* shop_ = nullptr;
};

// The two trade contacts: the machinist's train and the trader, each lit by its own finished
// trades.
class TradeContact : public RadioStationContactWidget {
public:
    // Hides the base class's Construct of the same name; that one is still run, by the base
    // InjectFrom. A derived class must inject both.
    void Construct(ITradeService& trades, ISceneService& scene);
    bool IsNotificationActive() override;

protected:
    // Must stay the same for the life of the contact, since it filters the events and also selects
    // the trades that light the dot.
    virtual TradeType Kind() const = 0;

private:
    ITradeService* trades_ = nullptr;
};

class RadioStationContactMachinist final : public TradeContact {
public:
    std::string objectiveToComplete;

    static void Describe(engine::Schema<RadioStationContactMachinist>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Has its own name so that it does not hide TradeContact::Construct; the two are injected one
    // after the other.
    void ConstructMachinist(ICompletedObjectives& objectives) { objectives_ = &objectives; }
    bool CanBeShown() override;

protected:
    TradeType Kind() const override;
    void OnClickSuccessful() override;

private:
    ICompletedObjectives* objectives_ = nullptr;
};

// Adds only its trade kind and its screen; the dot logic comes from TradeContact.
class RadioStationContactTrader final : public TradeContact {
public:
    static void Describe(engine::Schema<RadioStationContactTrader>& s) {
        s.Base<RadioStationContactWidget>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;

protected:
    TradeType Kind() const override;
    void OnClickSuccessful() override;
};

}  // namespace game
