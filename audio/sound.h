// One voice of the engine: a sample being played with its own position,
// envelopes, LFOs, rotor and wave-sequence state.
//
//   sound::start          the voice start shared by mixer::play and restart
//   sound::restart        asks the audio thread to start the voice again from
//                         its sample and its own settings (start delay, play
//                         range, sends), before its next block
//   sound::setkeyup       releases the envelopes now, or after the key-up delay
//   sound::setlforate     one LFO's rate for this voice only
//   sound::stop / flush   stop for good; jump a streaming voice to new data
//   sound::adsr           one envelope value by the voice's clock
//   sound::mix / mixfx    render one block into the dry bus / the nine buses
//   the accessors         targets and positions, as output declares them
//
// Results of mix and mixfx: 1 stopped or finished, 0 goes on (also while
// waiting to start), -1 free (status 0), -2 paused.
//
// Threads: the audio thread owns the rendering state; the caller's thread
// writes the targets, the key-up, LFO rates and the status through the
// shared fields below and reads positions back. A restart or flush is a
// request the audio thread carries out at the start of the voice's next
// block, so it never renders a half-restarted voice.
#pragma once

#include <atomic>
#include <cstdint>

#include "audio/output.h"
#include "audio/threading.h"

namespace audio {

class sample;

class sound : public output {
 public:
  explicit sound(mixer* owner_);

  void restart() override;
  void setrate(int r) override;
  void setvolume(short v) override;
  void setpan(short p) override;
  void setdepth(short d) override { targetdepth = d; }
  int getrate(int which) override { return which ? int(targetrate) : int(rate); }
  int getvolume(int which) override { return which ? targetvolume : volume; }
  int getpan(int which) override { return which ? targetpan : pan; }
  int getdepth(int which) override { return which ? targetdepth : depth; }
  int getposition() override;
  int getplayposition() override;
  int getplaytime() override;
  int setkeyup() override;
  int gethertzfreq() override { return 99; }
  int getwavetrueplayposition() override;
  int getwaveplayposition() override;
  int getwavelength() override;
  int getwavelpstart() override;
  int getwavetableplayhead() override { return waveplayhead; }
  int getwavetablerepeatplayhead() override { return waverepeat; }
  int setlforate(int lfo, float hz) override;
  int getlfo(int lfo) override;
  virtual void stop();

  void flush();
  int adsr(uint32_t start, int scale, int delay, int attack, int decay, int sustain, int release, int lastlevel);

  // fromplay: a new voice (mixer::play); otherwise a restart of this one.
  void start(sample* s, output* settings_, uint32_t now, bool fromplay);

  QV_AUDIO_THREAD int mix(int32_t* bus, int count);
  QV_AUDIO_THREAD int mixfx(int32_t* const buses[kSends], int count);

  // Rendering state (audio thread, or the caller's before the voice is
  // handed to the mixer). Positions are 32.32 in sample units.
  sound* next = nullptr;
  std::atomic<sample*> sampleref{nullptr};
  output* settings = nullptr;
  Relaxed<uint64_t> position{0};
  Relaxed<uint64_t> totalposition{0};
  int64_t endposition = 0;
  Relaxed<uint64_t> waveposition{0};
  Relaxed<uint64_t> wavetrueposition{0};
  int waveindex = 0;
  Relaxed<int> waveplayhead{0};
  Relaxed<int> waverepeat{1};
  int lastvolume = 0;
  int mixcount = 0;
  int lastpan = 0;
  Relaxed<int> rate{65536}, targetrate{65536};
  Relaxed<int16_t> volume{4096}, targetvolume{4096};
  Relaxed<int16_t> pan{0}, targetpan{0};
  Relaxed<int16_t> depth{0}, targetdepth{0};
  Relaxed<uint32_t> playtime{0};
  int delayframes = 0;
  std::atomic<uint32_t> keyuptime{0};  // 0 while the key is held
  Relaxed<uint32_t> keyupat{0};
  Relaxed<int> keyupdelay{0};
  int envlevel[4] = {};
  Relaxed<int> stopflag{0};
  int startdelayms = 0;
  uint32_t starttime = 0;
  int lfowave[4] = {};
  int lfotime[4] = {};
  float lfolevel[4] = {};
  Relaxed<int> lfohertzrate[4];
  Relaxed<float> lfohertz[4];
  int lfooffset[4] = {};
  int lfovoffset[4] = {};
  float lfoscale[4] = {};
  Relaxed<float> lfoout[4];
  float lfoprev[4] = {};
  int lfoindex[4] = {};
  int lforandom[4] = {};
  int rotoron = 0;
  uint32_t rotorclock = 0;
  int rotorstep = 1;

  // Requests from the caller's thread, carried out at the next block.
  enum : int { kRequestRestart = 1, kRequestFlush = 2 };
  std::atomic<int> requests{0};
  Relaxed<uint32_t> requesttime{0};

  sound* allnext = nullptr;  // the mixer's list of every voice it made

 private:
  struct Modulation {
    float V = 1.0f;  // volume factor
    int P = 0;       // pitch offset, Hz
    int W = 0;       // wave offset, sequence entries
    int N = 0;       // pan offset
    float K = 1.0f;  // rotor pitch factor
  };
  template <class Target>
  QV_AUDIO_THREAD int render(Target& target, int count);
  QV_AUDIO_THREAD void takerequests();
  QV_AUDIO_THREAD int addstatus(int bits);
  int inframes(uint64_t pos32_32) const;
  QV_AUDIO_THREAD Modulation modulate(const sample& s, uint32_t now, int wavelength);
  QV_AUDIO_THREAD void runlfos(const sample& s, uint32_t now);
};

// The level of one envelope at time t (ms since its note started), or after
// the key-up dt ms ago from the held level: 0..4096, finished when it ended.
struct EnvelopeLevel {
  float level = 0.0f;
  bool finished = false;
};
QV_AUDIO_THREAD EnvelopeLevel EnvelopeAt(int t, bool released, int dt, int delay, int attack, int decay, int sustain,
                                         int release, float held);

}  // namespace audio
