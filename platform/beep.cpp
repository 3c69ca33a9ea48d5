#include "platform/beep.h"

#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <numbers>
#include <thread>
#include <type_traits>

namespace {

constexpr unsigned rate = 44100;
constexpr int longest = 10000;      // milliseconds; longer requests are cut to this
constexpr double amplitude = 0.3 * 32767.0;
constexpr unsigned ramp = rate / 500; // 2 ms fade at both ends against clicks

// The library reports a missing card on stderr; the program stays silent instead.
void quietalsa(const char*, int, const char*, int, const char*, ...) {}

// The sound library's calls, looked up when the first tone is played: a game that never beeps
// neither loads nor maps it.
struct alsacalls {
    decltype(&snd_lib_error_set_handler) seterrorhandler = nullptr;
    decltype(&snd_pcm_open) open = nullptr;
    decltype(&snd_pcm_nonblock) nonblock = nullptr;
    decltype(&snd_pcm_set_params) setparams = nullptr;
    decltype(&snd_pcm_close) close = nullptr;
    decltype(&snd_pcm_prepare) prepare = nullptr;
    decltype(&snd_pcm_writei) writei = nullptr;
    decltype(&snd_pcm_recover) recover = nullptr;
    decltype(&snd_pcm_drain) drain = nullptr;

    // False when the library or one of its calls is missing: the game stays silent then.
    bool load()
    {
        void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return false;
        const auto find = [library](auto& call, const char* name) {
            call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(library, name));
            return call != nullptr;
        };
        return find(seterrorhandler, "snd_lib_error_set_handler") && find(open, "snd_pcm_open")
            && find(nonblock, "snd_pcm_nonblock") && find(setparams, "snd_pcm_set_params")
            && find(close, "snd_pcm_close") && find(prepare, "snd_pcm_prepare") && find(writei, "snd_pcm_writei")
            && find(recover, "snd_pcm_recover") && find(drain, "snd_pcm_drain");
    }
};

// The one handle on the "default" device, opened at the first tone; a device that cannot be
// opened is not asked again.
class sounddevice {
public:
    bool play(int frequency, int milliseconds)
    {
        if (!tried) {
            tried = true;
            open();
        }
        if (pcm == nullptr)
            return false;
        const unsigned frames = rate * static_cast<unsigned>(milliseconds) / 1000;
        std::int16_t chunk[1024];
        unsigned done = 0;
        int recoveries = 0;
        bool played = alsa.prepare(pcm) == 0;
        while (played && done < frames) {
            const unsigned count = std::min<unsigned>(frames - done, 1024);
            for (unsigned k = 0; k < count; ++k) {
                const unsigned n = done + k;
                const double fade = std::min({1.0, double(n) / ramp, double(frames - n) / ramp});
                const double phase = 2.0 * std::numbers::pi * frequency * n / rate;
                chunk[k] = static_cast<std::int16_t>(amplitude * fade * std::sin(phase));
            }
            const snd_pcm_sframes_t written = alsa.writei(pcm, chunk, count);
            if (written >= 0)
                done += static_cast<unsigned>(written);
            else if (alsa.recover(pcm, static_cast<int>(written), 1) < 0 || ++recoveries > 5)
                played = false;
        }
        if (played)
            alsa.drain(pcm);
        return played;
    }

private:
    void open()
    {
        if (!alsa.load())
            return;
        alsa.seterrorhandler(quietalsa);
        if (alsa.open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
            pcm = nullptr;
            return;
        }
        if (alsa.nonblock(pcm, 0) != 0
            || alsa.setparams(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, rate, 1, 50000) != 0) {
            alsa.close(pcm);
            pcm = nullptr;
        }
    }

    alsacalls alsa;
    bool tried = false;
    snd_pcm_t* pcm = nullptr;
};

// The queue and its worker thread, started with the first tone.
class tonequeue {
public:
    void push(tonerecord tone)
    {
        std::lock_guard lock(guard);
        if (!worker.joinable())
            worker = std::thread([this] { run(); });
        waiting.push_back(tone);
        ++queued;
        wake.notify_all();
    }

    void setsink(tonesink other)
    {
        std::lock_guard lock(guard);
        sink = std::move(other);
    }

    void wait()
    {
        std::unique_lock lock(guard);
        wake.wait(lock, [this] { return played == queued; });
    }

private:
    void run()
    {
        std::unique_lock lock(guard);
        for (;;) {
            wake.wait(lock, [this] { return !waiting.empty(); });
            const tonerecord tone = waiting.front();
            waiting.pop_front();
            const tonesink current = sink;
            lock.unlock();
            if (current)
                current(tone.frequency, tone.milliseconds);
            else
                device.play(tone.frequency, tone.milliseconds);
            lock.lock();
            ++played;
            wake.notify_all();
        }
    }

    std::mutex guard;
    std::condition_variable wake;
    std::deque<tonerecord> waiting;
    unsigned long long queued = 0;
    unsigned long long played = 0;
    tonesink sink;
    sounddevice device;
    std::thread worker;
};

// Never destroyed: the worker may be inside a tone when the program ends.
tonequeue& tones()
{
    static tonequeue* instance = new tonequeue;
    return *instance;
}

} // namespace

int audiblelength(int milliseconds)
{
    return std::clamp(milliseconds, shortesttone, longest);
}

tonerecorder& beeprecorder()
{
    static tonerecorder recorder;
    return recorder;
}

bool Beep(int frequency, int milliseconds)
{
    if (beeprecorder().recording) {
        beeprecorder().tones.push_back({frequency, milliseconds});
        return true;
    }
    if (frequency < 37 || frequency > 32767 || milliseconds <= 0)
        return false;
    tones().push({frequency, audiblelength(milliseconds)});
    return true;
}

void settonesink(tonesink sink)
{
    tones().setsink(std::move(sink));
}

void waittones()
{
    tones().wait();
}
