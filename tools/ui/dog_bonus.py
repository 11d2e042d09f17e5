#!/usr/bin/env python3
"""Writes the dog game's seven-day bonus (content/UI2/DailyBonusMenu.json):
six day cards in two rows and the wide seventh card with its skin, the claim
button, the input blocker and the sparkle burst, on a popup over the dark
backdrop. The rewards on the cards are written into the panel's `rewards`
and `lastDaySkin`, which is what a claim pays."""
import math

from dog_list_kit import backdrop, button, panel_root, content_dir, dog_figure, image, label, rect, ribbon, write_templates

REWARDS = [50, 75, 100, 125, 150, 200, 300]
LAST_DAY_SKIN = 9
CARD = (270, 330)
WIDE = (860, 330)


def coins(pos, amount, pile=False):
    """The day's coins in the card's white window and their number in the band below it."""
    return {"name": "Coins", "components": [rect(pos, (240, 300))], "children": [
        image("Icon", "CoinPile" if pile else "Coin", (0, 18), (150, 110) if pile else (100, 100), raycast=False),
        label("Amount", f"+{amount}", (0, -114), (220, 74), 52)]}


def day_card(day, pos):
    """Day `day` (1-based): its card, the highlight while it is due, its coins, the claimed veil."""
    wide = day == 7
    size = WIDE if wide else CARD
    w, h = size
    base = "DayCard7" if wide else "DayCard"
    children = [image("Current", "DayCardCurrent", (0, 0), size, sliced=True, raycast=False, active=False),
                label("Day", f"第{day}天", (0, h / 2 - 38), (w - 40, 64), 44)]
    if wide:
        children += [coins((-200, 0), REWARDS[day - 1], pile=True),
                     dog_figure("Skin", (180, -h / 2 + 16), 0.5, "Win", f"Skin{LAST_DAY_SKIN + 1}")]
    else:
        children.append(coins((0, 0), REWARDS[day - 1], pile=day >= 4))
    children.append(image("Claimed", "DayCardClaimed", (0, 0), size, sliced=True, color="#FFFFFFE6", raycast=False,
                          active=False))
    node = image(f"Day{day}", base, pos, size, sliced=True, raycast=False, children=children)
    node["components"].append({"type": "DayUI2", "checkedObj": f"#Popup/Days/Day{day}/Claimed",
                               "currentObj": f"#Popup/Days/Day{day}/Current"})
    return node


def sparkles(count=8):
    bits = []
    for i in range(count):
        a = 2 * math.pi * i / count
        bits.append(image(f"Sparkle{i}", "@Sprites/Dog/Props/Spark", (160 * math.cos(a), 160 * math.sin(a)), (70, 70),
                          color="#FFE08A", raycast=False))
    return {"name": "Collect", "active": False, "components": [rect((0, 0), (10, 10))], "children": bits}


def daily_bonus():
    positions = [((i % 3 - 1) * 295, 330 - (i // 3) * 355) for i in range(6)] + [(0, -380)]
    days = {"name": "Days", "components": [rect((0, -20), (900, 1100))],
            "children": [day_card(d + 1, positions[d]) for d in range(7)]}
    popup = image("Popup", "Panel", (0, 0), (1000, 1500), sliced=True, children=[
        ribbon("Title", "每日奖励", (0, 730), sprite="HeaderWin"),
        days,
        button("Claim", "领取", (0, -640), (460, 150), "PressedClaimBtn", "green", font=76),
    ])
    menu = {"type": "DailyBonusMenu2", "bg": "#Bg", "popup": "#Popup", "blockUI": "#Block", "vfx_collect": "#Collect",
            "dayUIs": [f"#Popup/Days/Day{d}" for d in range(1, 8)], "rewards": REWARDS, "lastDaySkin": LAST_DAY_SKIN}
    block = {"name": "Block", "active": False, "components": [rect(stretch=True), {"type": "Image", "color": "#00000000"}]}
    return panel_root("DailyBonusMenu", menu, [backdrop(), popup, sparkles(), block])


def main():
    write_templates(content_dir(__doc__), {"UI2/DailyBonusMenu": daily_bonus()})


if __name__ == "__main__":
    main()
