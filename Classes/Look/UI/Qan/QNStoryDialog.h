#pragma once

#include "UI/Qan/QNRootDialog.h"

namespace qan {

class Sprite;

/// The story box along the bottom of the window, with the speaker's picture, name and voice. It may be shown again
/// after it has been hidden.
class QNStoryDialog : public QNRootDialog {
public:
    /// "%player" stands for the player's name.
    void setContent(const std::string& words) { setText(words); }
    void setName(const std::string& speaker);
    /// Which side the speaker stands on; the right at first.
    void setLeft(bool left);
    /// A missing picture leaves the former one.
    void setRoleFilename(const std::string& picture);
    /// The picture of a figure; of the player's own hero for a negative id.
    void setRoleCCBid(int id);

    /// The voice that `show` plays; none when empty.
    void setSound(std::string file) { m_sound = std::move(file); }
    int getSoundLength() const { return m_soundLength; }
    void setSoundLength(int length) { m_soundLength = length; }

    void show() override;
    void hide() override;
    void postEvent() override;

    bool init() override;
    void onEnter() override;

private:
    static constexpr int kNoVoice = -1;

    void addBox();
    void addNamePlate();
    void updateDirection();
    void stopVoice();

    RefPtr<Node> m_namePlate;
    RefPtr<TextLabel> m_nameLabel;
    RefPtr<Sprite> m_roleSprite;
    RefPtr<Sprite> m_hint;
    bool m_left = false;
    float m_bustScale = 1;
    std::string m_sound;
    int m_soundLength = 0;
    int m_soundId = kNoVoice;
};

}  // namespace qan
