/*
 * Dialogs and widgets for tests that record what happens to them. The dialog subscribes to its own
 * events in its constructor and also notes its overridable steps, so one list shows how events and
 * steps interleave. The widget notes its init and the opening and closing of its dialog. Both keep
 * a reference to the caller's list, which must exist for as long as they write to it.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/core/Dialog.h"
#include "ui/core/Widget.h"

namespace game::testing {

// Writes "name:step" for its events and overridable steps into a shared log.
class RecordingDialog : public Dialog {
public:
    explicit RecordingDialog(std::vector<std::string>& log) : log_(log) {
        OnBeforeOpen.Subscribe([this] { Note("OnBeforeOpen"); });
        OnOpened.Subscribe([this] { Note("OnOpened"); });
        OnBeforeClose.Subscribe([this] { Note("OnBeforeClose"); });
        OnClosed.Subscribe([this] { Note("OnClosed"); });
    }

    void OnInit() override { Note("OnInit"); }
    int covered = 0;
    std::vector<const Dialog*> uncoveredBy;

    void Note(const std::string& what) { log_.push_back(Name() + ":" + what); }

protected:
    // The note comes before the base call, so this entry precedes whatever the base step causes.
    void BeforeOpen() override {
        Note("BeforeOpen");
        Dialog::BeforeOpen();
    }
    void OpenOver() override { Note("OpenOver"); }
    void BeforeClose() override {
        Note("BeforeClose");
        Dialog::BeforeClose();
    }
    void CloseOver() override {
        Note("CloseOver");
        Dialog::CloseOver();
    }
    void OnCoveredByFullscreenDialog() override { ++covered; }
    // Keeps the address of the dialog whose closing caused the call, so a test can check which one
    // it was and, by the size, how often it happened.
    void OnUncoveredByFullscreenDialog(Dialog& by) override { uncoveredBy.push_back(&by); }

private:
    std::vector<std::string>& log_;
};

// Distinct classes, since the manager keys dialogs by their exact class.
template <int N>
class DialogOf : public RecordingDialog {
public:
    using RecordingDialog::RecordingDialog;
};

// Writes "name:OnDialogOpen" and the like.
class RecordingWidget : public Widget {
public:
    explicit RecordingWidget(std::vector<std::string>& log) : log_(log) {}
    void OnInit() override { log_.push_back(Name() + ":OnInit"); }
    void OnDialogOpen() override { log_.push_back(Name() + ":OnDialogOpen"); }
    void OnDialogClose() override { log_.push_back(Name() + ":OnDialogClose"); }
    void Process() override { ++processed; }
    // Stays at 0 while the widget's object is inactive, which the widget test relies on.
    int processed = 0;

private:
    std::vector<std::string>& log_;
};

}  // namespace game::testing
