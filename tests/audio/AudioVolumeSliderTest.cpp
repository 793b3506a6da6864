/*
 * Checks both directions between a volume slider and the audio group it names: the group's volume
 * appears in the slider as its object is switched on, and a moved slider writes the new volume to
 * the group and to the preferences. Both tests take an inactive slider from MakeSlider and
 * activate it themselves, since activation is one of the moments under test. The slider names its
 * group by StreamGroup while the checks reach it by index, MUSIC being index 2.
 */
#include "audio/AudioControllerBase.hpp"
#include "audio/AudioStreamContainer.hpp"
#include "audio/AudioVolumeSlider.hpp"
#include "engine/Image.hpp"
#include "engine/Prefs.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Slider.hpp"
#include "tests/audio/AudioTestSounds.hpp"

namespace zuv::test {
namespace {

using ZUV::StreamGroup;
using ZUV::Audio::AudioControllerBase;

class AudioVolumeSliderTest : public AudioFixture {
protected:
    // A slider for `group`, made switched off so that it is shown the group's volume as it opens.
    static engine::Slider* MakeSlider(StreamGroup group) {
        auto* object = engine::SceneObject::CreateUI("VolumeSlider");
        object->SetActive(false);
        object->AddComponent<engine::Image>();
        auto* slider = object->AddComponent<engine::Slider>();
        // The group is set while the object is still inactive, so it is in place before the
        // activation that reads it.
        object->AddComponent<ZUV::Audio::AudioVolumeSlider>()->group = group;
        return slider;
    }
};

TEST_F(AudioVolumeSliderTest, ItShowsItsGroupsVolumeAndAMoveSetsAndStoresIt) {
    AudioControllerBase::GetGroup(2)->SetVolume(0.3f);
    engine::Slider* slider = MakeSlider(StreamGroup::MUSIC);
    slider->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_FALSE(engine::Prefs::HasKey("zuvgroupvolumeMUSIC")) << "showing is not storing";
    // Taken after the activation, so that the growth checked one frame later belongs to the move.
    const int saves = engine::Prefs::SaveCount();
    slider->set_value(0.8f);
    EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(2)->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("zuvgroupvolumeMUSIC"), 0.8f);
    EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(0)->Volume(), 1.0f) << "the other groups keep theirs";
    Step();
    EXPECT_GT(engine::Prefs::SaveCount(), saves);
}

TEST_F(AudioVolumeSliderTest, AnUnknownGroupLogsAndChangesNothing) {
    // No group has the index 7, so groups 0 to 2 must still be at 1.0 after both the activation
    // and the move.
    engine::Slider* slider = MakeSlider(static_cast<StreamGroup>(7));
    slider->gameObject().SetActive(true);
    slider->set_value(0.4f);
    EXPECT_GE(CountLog("There is no audio group 7"), 1);
    for (int index = 0; index < 3; ++index) EXPECT_FLOAT_EQ(AudioControllerBase::GetGroup(index)->Volume(), 1.0f);
}

}  // namespace
}  // namespace zuv::test
