#!/usr/bin/env python3
"""Writes the dog game's in-level HUD and its result panels: content/UI2/
{IngameMenu,WinMenu,LoseMenu,AddMoreStarMenu,UnlockLevel,Jumpoff}.json, laid
out with the dog panels' pieces (dog_ui.py). The coins a win pays and the
delays of the offers' no-thanks buttons are written into the panels' fields,
where the code reads them, and onto the buttons that name them."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from dog_ui import (COCOA, HONEY, ICONS, SKY, TOP, TOP_LEFT, TOP_RIGHT, UI, WHITE, backdrop, board,  # noqa: E402
                    button, content_dir, group, header, label, node, panel_root, picture, rect, round_button, sliced,
                    star, write_templates, badge)

# What a win pays: a first win of a level, a replay, and the video's factor.
COIN_NEW_LEVEL, COIN_REPLAY, VIDEO_FACTOR = 5, 1, 5
# Seconds before an offer's no-thanks button shows.
SKIP_DELAY = {"AddMoreStarMenu": 1.5, "UnlockLevel": 2.5, "Jumpoff": 2.5}
INK_BAR = 573  # the ink bar's length (IngameMenu2 `lengthProgress`)
COUNTDOWN = 6  # seconds the dogs must last


def image(sprite, **more):
    return {"type": "Image", "sprite": sprite, "raycastTarget": False, **more}


def star_slots(name, y, size=170, gap=210, lift=30):
    """Three stars on their empty slots, the middle one raised; `Slot{i}/Star{i}` is the full star."""
    slots = [node(f"Slot{i}", [rect(((i - 1) * gap, y + (lift if i == 1 else 0)), (size, size)), image(UI + "StarEmpty", preserveAspect=True)],
                  [star(f"Star{i}", (0, 0), size)]) for i in range(3)]
    return group(name, children=slots)


def star_total(pos, height=96):
    return sliced("TotalStars", UI + "StarBar", pos, (330, height), children=[
        star("Star", (-120, 2), height - 16), label("Count", "0/150", (30, 2), (230, height - 16), 54)])


def sparkles(count=6):
    return node("Sparkles", [rect((0, 0), (10, 10)), {"type": "SparkleBurst", "playOnEnable": True}],
                [star(f"Sparkle{i}", (0, 0), 40, active=False) for i in range(count)], active=False)


def confetti():
    colors = [HONEY, SKY, "#FF7A59", "#7BD389", WHITE]
    bits = [{"name": f"Bit{i}", "components": [rect((-480 + (i * 173) % 960, 640 + (i * 97) % 300), (40, 22 + (i % 3) * 10)),
                                               {"type": "Image", "color": colors[i % len(colors)], "raycastTarget": False}],
             "transform": {"rotation": (i * 37) % 180}} for i in range(40)]
    return node("Confetti", [rect(stretch=True), {"type": "ConfettiRain"}], bits)


def game_buttons(y):
    return [button("Toilet", "马桶", (-250, y), (380, 130), "OnClickBtnToilet", "sky", font=54),
            button("Man", "小人", (250, y), (380, 130), "OnClickBtnMan", "red", font=54)]


# ---- the HUD ----

def ingame():
    """Inactive in the scene: showing it when a level starts counts the start and takes the buttons."""
    hud = ingame_layout()
    hud["active"] = False
    return hud


def ingame_layout():
    bar_y = -330
    left = -INK_BAR / 2
    bar = sliced("InkBar", UI + "InkBarBack", (40, bar_y), (INK_BAR, 56), TOP, children=[
        node("Fill", [rect((0, 0), (INK_BAR - 16, 36)),
                      image(UI + "InkBarFill", imageType="Filled", fillMethod="Horizontal", fillOrigin=0)]),
        *[picture(f"Mark{i}", UI + "InkMarker", (left + INK_BAR * (i + 1) / 3, 0), (24, 72)) for i in range(3)],
        *[star(f"Star{i}", (left + INK_BAR * (i + 0.5) / 3, 64), 66) for i in range(3)]])
    countdown = node("CountDownBox", [rect((0, -540), (220, 220), TOP), image(UI + "CountdownBack", preserveAspect=True)], [
        node("Ring", [rect((0, 0), (220, 220)), image(UI + "CountdownFill", imageType="Filled", fillMethod="Radial360",
                                                      fillOrigin=2, fillClockwise=False)]),
        label("Count", str(COUNTDOWN), (0, 4), (150, 130), 110)], active=False)

    def end_badge(name, kind, text):
        return node(name, [rect((0, 360), (660, 190)), image(UI + "Header" + kind, preserveAspect=True)],
                    [label("Text", text, (0, 16), (520, 120), 92)], active=False)

    hint = round_button("Hint", "Hint", (-110, -270), "PressedHintBtn", anchor=TOP_RIGHT,
                        children=[picture("Video", ICONS + "Video", (48, -48), (64, 64))])
    return panel_root("IngameMenu", {
        "type": "IngameMenu2", "progressImg": "#InkBar/Fill",
        "starRT": [f"#InkBar/Star{i}" for i in range(3)], "barRT": [f"#InkBar/Mark{i}" for i in range(3)],
        "lengthProgress": INK_BAR, "countDownTxt": "#CountDownBox/Count", "fillCountDown": "#CountDownBox/Ring",
        "levelTxt": "#Caption", "hintBtn": "#Hint", "winObj": "#WinBadge", "loseObj": "#LoseBadge",
        "timeCountDown": COUNTDOWN}, [
        round_button("Home", "Home", (110, -110), "PressedSettingBtn", anchor=TOP_LEFT),
        round_button("Replay", "Retry", (280, -110), "PressedReplayBtn", sky=True, anchor=TOP_LEFT),
        sliced("CaptionBox", UI + "StarBar", (0, -215), (380, 110), TOP),
        label("Caption", "第1关", (0, -210), (360, 100), 70, anchor=TOP),
        picture("Pen", UI + "InkPen", (40 + left - 64, bar_y), (100, 100), TOP),
        bar, countdown, hint,
        end_badge("WinBadge", "Win", "太棒了！"), end_badge("LoseBadge", "Lose", "哎呀！"),
    ])


# ---- the results ----

def win():
    stars = star_slots("Stars", 225)
    for slot in stars["children"]:
        slot["children"].append(sparkles())
    coins = sliced("CoinPanel", UI + "CoinBar", (0, -130), (420, 120), children=[
        picture("Coin", UI + "Coin", (-150, 0), (104, 104)), label("Coins", f"+{COIN_NEW_LEVEL}", (40, 4), (280, 100), 72)])
    skin = button("Skin", "皮肤", (-210, -330), (340, 140), "PressedSkinBtn", "honey", font=56, icon="Shop",
                  children=[badge("Badge", (150, 52))])
    return panel_root("WinMenu", {
        "type": "WinMenu2", "bg": "#Bg", "stars": [f"#Board/Stars/Slot{i}/Star{i}" for i in range(3)],
        "vfx_stars": [f"#Board/Stars/Slot{i}/Sparkles" for i in range(3)],
        "nextBtn": "#Next", "retryBtn": "#Retry", "backBtn": "#Back", "adsBtn": "#Board/Ads", "skinBtn": "#Board/Skin",
        "noticeSkin": "#Board/Skin/Badge", "confettiVFX": "#Confetti", "levelTxt": "#Board/Caption",
        "coinTxt": "#Board/CoinPanel/Coins", "totalStarTxt": "#Board/TotalStars/Count",
        "btnToilet": "#Toilet", "btnMan": "#Man",
        "coinNewLevel": COIN_NEW_LEVEL, "coinReplay": COIN_REPLAY, "videoFactor": VIDEO_FACTOR}, [
        backdrop(), confetti(),
        board("Board", (0, 130), (900, 1000), [
            header("Header", "过关啦！", (0, 500)),
            label("Caption", "第1关", (0, 392), (600, 90), 64, COCOA, outline=False),
            stars, star_total((0, 50)), coins,
            button("Ads", f"×{VIDEO_FACTOR}", (210, -330), (340, 140), "PressedCoinBonusAdsBtn", "sky", font=62, icon="Video"),
            skin]),
        button("Next", "下一关", (190, -560), (430, 160), "PressedNextBtn", "green", font=66, icon="Next"),
        button("Back", "主页", (-255, -560), (310, 160), "PressedBackBtn", "grey", font=62, icon="Home"),
        button("Retry", "重来", (0, -740), (310, 140), "PressedRetryBtn", "honey", font=60, icon="Retry", active=False),
        *game_buttons(-790),
    ])


def lose():
    return panel_root("LoseMenu", {
        "type": "MyLoseMenu", "bg": "#Bg", "levelTxt": "#Board/Caption", "skipBtn": "#Board/Skip",
        "retryBtn": "#Board/Retry", "btnToilet": "#Toilet", "btnMan": "#Man"}, [
        backdrop(),
        board("Board", (0, 130), (880, 920), [
            header("Header", "失败了", (0, 460), kind="Lose"),
            label("Caption", "第1关", (0, 330), (600, 90), 64, COCOA, outline=False),
            picture("Hive", "@Sprites/Dog/Props/Hive", (-130, 130), (250, 250)),
            picture("Stinger", "@Sprites/Dog/Props/Stinger", (140, 160), (130, 130)),
            label("Why", "小狗被蜜蜂蛰到了", (0, -50), (760, 90), 56, COCOA, outline=False),
            button("Retry", "重来", (0, -190), (540, 150), "PressedRetryBtn", "green", font=68, icon="Retry"),
            button("Skip", "跳过", (0, -350), (540, 150), "PressedSkipBtn", "sky", font=68, icon="Video")]),
        *game_buttons(-720),
    ])


def offer_buttons(take_text, y, skip_method="PressedNoThanksBtn"):
    return [button("TakeIt", take_text, (0, y), (580, 160), "PressedTakeItBtn", "green", font=64, icon="Video"),
            button("Skip", "不用了", (0, y - 175), (360, 110), skip_method, "grey", font=50)]


def add_more_star():
    return panel_root("AddMoreStarMenu", {
        "type": "AddMoreStarMenu2", "stars": [f"#Board/Stars/Slot{i}/Star{i}" for i in range(3)],
        "board": "#Board", "bg": "#Bg", "takeItBtn": "#Board/TakeIt", "skipBtn": "#Board/Skip",
        "totalStarTxt": "#Board/TotalStars/Count", "skipDelay": SKIP_DELAY["AddMoreStarMenu"]}, [
        backdrop(),
        board("Board", (0, 80), (880, 920), [
            header("Header", "想要三颗星？", (0, 460), kind="Sky", font=70),
            star_slots("Stars", 190),
            label("Text", "看一段视频，本关直接拿满三颗星", (0, 20), (760, 90), 50, COCOA, outline=False),
            star_total((0, -80), 90),
            *offer_buttons("领取3星", -230, skip_method="Hide")]),
    ])


def chapter_offer(name, component, title, text, take):
    # No fade of its own: the chapter list beneath is dimmed as it stands.
    dim = {"name": "Bg", "components": [rect(stretch=True), {"type": "Image", "color": "#000000B3"}]}
    return panel_root(name, {"type": component, "board": "#Board", "takeItBtn": "#Board/TakeIt",
                             "skipBtn": "#Board/Skip", "skipDelay": SKIP_DELAY[name]}, [
        dim,
        board("Board", (0, 80), (880, 880), [
            header("Header", title, (0, 440), kind="Sky", font=70),
            picture("Lock", UI + "Lock", (0, 190), (210, 210)),
            picture("Paw", ICONS + "Paw", (140, 110), (100, 100)),
            label("Text", text, (0, 0), (760, 150), 52, COCOA, outline=False),
            *offer_buttons(take, -200)]),
    ])


def main():
    write_templates(content_dir(__doc__), {
        "UI2/IngameMenu": ingame(), "UI2/WinMenu": win(), "UI2/LoseMenu": lose(), "UI2/AddMoreStarMenu": add_more_star(),
        "UI2/UnlockLevel": chapter_offer("UnlockLevel", "UnlockLevel2", "解锁新章节", "看一段视频，马上解锁这一章", "解锁"),
        "UI2/Jumpoff": chapter_offer("Jumpoff", "Jumpoff2", "跳到这一章", "看一段视频，直接跳到这一章的第一关", "跳关"),
    })


if __name__ == "__main__":
    main()
