#pragma once
#include <functional>
#include <vector>

// Queues a sine tone of that frequency (37 to 32767 Hz) and length for the sound device and
// returns at once: a worker thread plays the queued tones in order, so painting and input never
// wait for a tone. A frequency or length out of range is silent; the result tells whether the
// tone was queued. Without a sound device the queued tones are dropped, silently.
bool Beep(int frequency, int milliseconds);

// Shorter tones are lengthened to this, the least a player hears as a tone.
inline constexpr int shortesttone = 40;
// The length a tone of that many milliseconds is played for.
int audiblelength(int milliseconds);

class tonerecord {
public:
    int frequency;
    int milliseconds;
};

// While recording, every call to Beep is collected here as asked instead of being played.
class tonerecorder {
public:
    bool recording = false;
    std::vector<tonerecord> tones;
};

tonerecorder& beeprecorder();

// Where the worker sends each tone, with its audible length; it returns once the tone is over,
// false when there is no device. Tests put a sink of their own; an empty one gives back the
// sound device.
using tonesink = std::function<bool(int frequency, int milliseconds)>;
void settonesink(tonesink sink);
// Returns once every tone queued so far has been played.
void waittones();
