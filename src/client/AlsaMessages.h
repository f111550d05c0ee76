// AlsaMessages: while one lives, the ALSA library's own error lines (it prints
// them to stderr when there is no sound card, before SDL reports the failure)
// are caught and, when it ends, go to the log file instead of the player's
// console. Without ALSA installed it does nothing. Open the audio device on
// the main thread inside one; the log is not for the audio thread.
#pragma once

namespace zorvic::client {

class AlsaMessages {
public:
    AlsaMessages();
    ~AlsaMessages();
    AlsaMessages(const AlsaMessages&) = delete;
    AlsaMessages& operator=(const AlsaMessages&) = delete;

private:
    void* library_ = nullptr;
};

}  // namespace zorvic::client
