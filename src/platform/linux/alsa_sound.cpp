#include "platform/linux/alsa_sound.h"

#include <alsa/asoundlib.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/linux/monotonic_now.h"
#include "platform/tone_synthesizer.h"

namespace krt {
namespace {

constexpr Duration kBlockLength = 5ms;
constexpr Duration kDeviceBuffer = 40ms;
constexpr Duration kLongestLag = 100ms;
// A sound server may hold a stream up for a second or two as it starts, on a timer of its own.
// Tones held up that long are still heard whole, if late; held up longer, they are not worth it.
constexpr Duration kStaleAfter = 3s;
constexpr Duration kIdleAfter = 1s;  // The stream stops, so that waiting costs no processor.
constexpr Duration kReopenAfter = 5s;

using Block = std::array<std::int16_t, ToneSynthesizer::kSampleRate * kBlockLength / 1s>;
using Pcm = std::unique_ptr<snd_pcm_t, int (*)(snd_pcm_t*)>;

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}

Pcm OpenDevice() {
  snd_lib_error_set_handler(IgnoreMessage);
  snd_pcm_t* opened = nullptr;
  if (snd_pcm_open(&opened, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0)
    return {nullptr, snd_pcm_close};
  Pcm pcm(opened, snd_pcm_close);
  if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                         ToneSynthesizer::kSampleRate, 1, kDeviceBuffer.count()) < 0) {
    pcm.reset();
  }
  return pcm;
}

bool WriteBlock(snd_pcm_t* pcm, std::span<const std::int16_t> samples) {
  while (!samples.empty()) {
    const snd_pcm_sframes_t count = snd_pcm_writei(pcm, samples.data(), samples.size());
    if (count >= 0) {
      samples = samples.subspan(count);
    } else if (snd_pcm_recover(pcm, static_cast<int>(count), 1) < 0) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Shared with the thread, which is never joined: it may be stuck in a stalled device.
class AlsaSound::Player {
 public:
  bool has_device() const { return has_device_; }

  void Add(Tone tone, Instant start) {
    const std::lock_guard lock(mutex_);
    synthesizer_.DropOlderThan(MonotonicNow() - kStaleAfter);
    synthesizer_.Add(tone, start);
    changed_.notify_one();
  }

  void Stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
    changed_.notify_one();
  }

  void Run() {
    Pcm pcm(nullptr, snd_pcm_close);
    while (WaitForTones()) {
      if (!pcm) pcm = OpenDevice();
      has_device_ = pcm != nullptr;
      if (pcm && PlayUntilIdle(pcm.get())) continue;
      pcm.reset();
      has_device_ = false;
      std::this_thread::sleep_for(kReopenAfter);
    }
  }

 private:
  bool WaitForTones() {
    std::unique_lock lock(mutex_);
    synthesizer_.DropOlderThan(MonotonicNow());
    changed_.wait(lock, [this] { return stopped_ || synthesizer_.has_tones(); });
    return !stopped_;
  }

  // False when there was nothing but silence to render.
  bool Render(Block& block) {
    const std::lock_guard lock(mutex_);
    synthesizer_.DropOlderThan(MonotonicNow() - kStaleAfter);
    const bool had_tones = synthesizer_.has_tones();
    synthesizer_.Render(block);
    return had_tones;
  }

  // A paused stream goes on at once, where a sound server may take seconds over a new one.
  static bool Resume(snd_pcm_t* pcm) {
    if (snd_pcm_state(pcm) == SND_PCM_STATE_PAUSED && snd_pcm_pause(pcm, 0) == 0) return true;
    if (snd_pcm_drop(pcm) < 0 || snd_pcm_prepare(pcm) < 0) return false;
    // An empty buffer would swallow the first tones faster than the program sends the next ones.
    const Block silence{};
    for (Duration filled{}; filled < kDeviceBuffer; filled += kBlockLength) {
      if (!WriteBlock(pcm, silence)) return false;
    }
    return true;
  }

  bool PlayUntilIdle(snd_pcm_t* pcm) {
    if (!Resume(pcm)) return false;
    Block block{};
    for (Duration idle{}; idle < kIdleAfter;) {
      idle = Render(block) ? Duration{} : idle + kBlockLength;
      if (!WriteBlock(pcm, block)) return false;
    }
    return snd_pcm_pause(pcm, 1) == 0 || snd_pcm_drop(pcm) == 0;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  ToneSynthesizer synthesizer_;
  bool stopped_ = false;
  std::atomic<bool> has_device_ = false;
};

AlsaSound::~AlsaSound() {
  if (player_) player_->Stop();
}

void AlsaSound::Sound(Tone tone, Instant start) {
  const bool is_first = !player_;
  if (is_first) player_ = std::make_shared<Player>();
  player_->Add(tone, start);
  last_end_ = start + tone.Length();
  if (!is_first) return;

  // The thread inherits a mask that leaves every signal to the main thread, but for its own
  // crashes.
  sigset_t blocked;
  sigset_t before;
  sigfillset(&blocked);
  for (const int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&blocked, crash);
  pthread_sigmask(SIG_SETMASK, &blocked, &before);
  std::thread(&Player::Run, player_).detach();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

Instant AlsaSound::SilentAt() const {
  return player_ && player_->has_device() ? last_end_ + kLongestLag : last_end_;
}

}  // namespace krt
