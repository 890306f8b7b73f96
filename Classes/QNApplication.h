#pragma once

#include "scene/Activity.h"

namespace qan {

/// The application delegate: the game's launch, and what it does when the player turns away and comes back.
class QNApplication : public Application {
public:
    /// What a shell hands to `Activity::surfaceCreated`.
    static std::unique_ptr<Application> make() { return std::make_unique<QNApplication>(); }

    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;

    /// Lets the files in the writable path hide the package's.
    static void setSearchPaths();

protected:
    /// The last step of the launch. Tests of single screens put their own in its place.
    virtual void runFirstScreen();
};

}  // namespace qan
