/*
 * Passes the master volume and pause on to the audio device, and enters or removes the listener
 * there as it is enabled or disabled; each call opens the device if there is none yet.
 */
#include "engine/AudioListener.hpp"

#include "engine/AudioDevice.hpp"

namespace engine {

float AudioListener::volume() { return AudioDevice::Get().listenerVolume(); }
void AudioListener::set_volume(float volume) { AudioDevice::Get().set_listenerVolume(volume); }
bool AudioListener::pause() { return AudioDevice::Get().listenerPaused(); }
void AudioListener::set_pause(bool paused) { AudioDevice::Get().set_listenerPaused(paused); }

void AudioListener::OnEnable() { AudioDevice::Get().AddListener(this); }
void AudioListener::OnDisable() { AudioDevice::Get().RemoveListener(this); }

}  // namespace engine
