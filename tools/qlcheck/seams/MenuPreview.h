#pragma once
// The launcher's screen drawn for a menu, as qlcheck --preview makes it. Drawing needs the
// launcher's own window, so only qlcheck.exe has an implementation; elsewhere there is none.

#include <string>

#include "config/LaunchEntry.h"
#include "config/LauncherView.h"
#include "tools/qlcheck/preview/PreviewRequest.h"

namespace ql {

class MenuPreview {
public:
    virtual ~MenuPreview() = default;
    // Makes the launcher's window, never shown, for this request; returns the view the reader
    // fills it through, or null with the reason in error.
    virtual LauncherView* Prepare(const PreviewRequest& request, std::string& error) = 0;
    // The settings the reader is about to fill: pictures loaded while it reads are laid over
    // the background colour as it stands then, as in the launcher. They outlive Finish.
    virtual void Follow(const LauncherConfig& settings) = 0;
    // After the read: refreshes the entries in the window as the launcher does, draws it as
    // the request's screen shows it and writes the picture; false with the reason in error.
    virtual bool Finish(LaunchEntries& entries, const LauncherConfig& config, std::string& error) = 0;
    // The same drawing as the bytes of a picture file of the request's format, for a page;
    // empty with the reason in error.
    virtual std::string Screen(LaunchEntries& entries, const LauncherConfig& config, std::string& error) = 0;
    // Puts the window back as Prepare made it, for the next menu's reading: one window for a
    // fleet of menus, each drawn as if it were the only one.
    virtual void Clear() = 0;
};

}  // namespace ql
