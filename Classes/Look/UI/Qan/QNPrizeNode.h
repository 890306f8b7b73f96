#pragma once

#include <string>

#include "UI/Qan/QNThingSlot.h"

namespace qan {

class TextLabel;

/// One reward line: an icon and a few words on a plate, which fade as one. As a face of the thing slot, it shows a
/// thing as "Coins +30", "Potion 2" or a pet's name alone.
class QNPrizeNode : public QNThingSlot {
public:
    /// Either may be empty.
    QNPrizeNode(const std::string& words, const std::string& icon);
    explicit QNPrizeNode(const Thing& thing);

    /// A drop on the map, by its prize type. Any but coins and experience gives an empty plate.
    static QNPrizeNode* createWithDrop(int type, int amount);
    /// A change to one of the player's numbers, under its own name or the one given. Null for a number that is not
    /// worth a line.
    static QNPrizeNode* createWithChange(int id, int amount, const std::string& name = {});
    static QNPrizeNode* createWithItem(int iconId, const std::string& name, int count);
    /// Null for the empty thing and an unknown model.
    static QNPrizeNode* createWithThing(const Thing& thing);
    /// "Coins +30" or "Coins -30", from the key of the name.
    static QNPrizeNode* createWithAmount(const char* nameKey, int amount, const std::string& icon);

    const std::string& words() const;

protected:
    void showThing() override;

private:
    QNPrizeNode();
    void show(const std::string& words, const std::string& icon);

    RefPtr<TextLabel> m_words;
    RefPtr<Sprite> m_icon;
};

}  // namespace qan
