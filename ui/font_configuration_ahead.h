// Reads the desktop's font configuration on a worker thread while the application object starts.
#pragma once

#include <future>

namespace tastenwerk {

// Where the fonts come from fontconfig, reading its configuration files is most of what the
// first text of a run costs, and none of it needs the display: this starts that reading on a
// worker thread, to run while the application object connects to the display. Elsewhere it does
// nothing. Construct it before the application object.
class FontConfigurationAhead {
public:
    FontConfigurationAhead();
    // Waits for the worker.
    ~FontConfigurationAhead();
    FontConfigurationAhead(const FontConfigurationAhead&) = delete;
    FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

    // Returns once the configuration has been read. Call it before anything measures or draws
    // text: fontconfig reads its configuration once, and a second reader starting meanwhile
    // would read it all again.
    void Wait();

private:
    std::future<void> reading_;
};

}  // namespace tastenwerk
