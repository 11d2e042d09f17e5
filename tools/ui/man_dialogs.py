#!/usr/bin/env python3
"""Writes the man game's dialog templates (content/Dialogs/Man/): each a root
with its own overlay canvas, the dark backdrop, the mint board that grows in
and shrinks away (Dialog.board), a ribbon title and the dialog's buttons.
Every text is a key of the man game's language files (LocalizationText), so
the layouts show in the player's language. The pictures are
content/Sprites/Man/UI/ (tools/art/man_ui.py). Also writes the lottery
wheel's segment table and the daily reward's prize table into the two
dialogs' components, where the game reads them."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from dog_ui import rect, node, group, write_templates  # noqa: E402  (layout pieces shared by the games' generators)
from generator import content_dir  # noqa: E402

INK = "#1D2440"
WHITE = "#FFFFFF"
UI = "@Sprites/Man/UI/"
ME = "#"
CENTRE = (0.5, 0.5)
SORTING = 100  # DialogController.kBaseSortingOrder

BUTTON = {"lime": "ButtonLime", "coral": "ButtonCoral", "teal": "ButtonTeal", "grey": "ButtonGrey", "gold": "ButtonGold"}

# The lucky wheel, segment by segment clockwise from the top: prize type
# (0 coins, 1 hints, 2 a man), value, and the cumulative chance in percent.
# The first spin ever lands on segment 4 and the second on segment 6.
WHEEL = [(0, 100, 30), (1, 1, 45), (0, 300, 65), (0, 1000, 70), (0, 500, 82), (1, 2, 92), (0, 200, 97), (0, 2000, 100)]
# The daily reward, day by day: type (0 coins, 1 hints, 2 a man, 3 a spin), value.
DAILY = [(0, 100), (1, 1), (0, 200), (3, 0), (0, 300), (1, 2), (0, 500)]


def text(name, key, pos, size, font=64, color=WHITE, outline=True, align="MiddleCenter"):
    comps = [rect(pos, size),
             {"type": "Label", "text": "", "fontSize": font, "color": color, "alignment": align,
              "outlineWidth": font / 11 if outline else 0, "outlineColor": INK, "wrap": True, "raycastTarget": False}]
    if key:
        comps.append({"type": "LocalizationText", "key": key})
    return node(name, comps)


def picture(name, sprite, pos, size, active=True, color=WHITE):
    return node(name, [rect(pos, size), {"type": "Image", "sprite": UI + sprite, "color": color,
                                         "preserveAspect": True, "raycastTarget": False}], active=active)


def button(name, key, pos, method, size=(380, 140), color="lime", font=60, active=True, icon=None, target=ME):
    kids = []
    if icon:
        kids.append(picture("Icon", "Icon" + icon, (-size[0] / 2 + 70, 6), (100, 100)))
        kids.append(text("Text", key, (40, 8), (size[0] - 150, size[1] - 30), font))
    else:
        kids.append(text("Text", key, (0, 8), (size[0] - 40, size[1] - 30), font))
    return node(name, [rect(pos, size), {"type": "Image", "sprite": UI + BUTTON[color], "imageType": "Sliced"},
                       {"type": "ButtonSound"},
                       {"type": "Button", "onClick": [{"target": target, "method": method}]}], kids, active)


def icon_button(name, icon, pos, method, size=150, active=True, children=None):
    return node(name, [rect(pos, (size, size)), {"type": "Image", "sprite": UI + "Icon" + icon, "preserveAspect": True},
                       {"type": "ButtonSound"},
                       {"type": "Button", "onClick": [{"target": ME, "method": method}]}], children, active)


def board(size, title_key, children, ribbon="RibbonCoral", pos=(0, 0)):
    return node("Board", [rect(pos, size), {"type": "Image", "sprite": UI + "Board", "imageType": "Sliced",
                                            "raycastTarget": True}],
                [node("Ribbon", [rect((0, size[1] / 2 - 10), (720, 180)),
                                 {"type": "Image", "sprite": UI + ribbon, "preserveAspect": True, "raycastTarget": False}],
                      [text("Title", title_key, (0, 18), (580, 110), 56)])] + children)


def dialog(name, component, board_node, extra=None):  # extra: children beside the board
    comp = dict(component)
    comp.setdefault("board", "#Board")
    comp.setdefault("backdrop", "#Backdrop")
    return node(name, [rect(stretch=True), {"type": "Canvas", "sortingOrder": SORTING},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}, comp],
                [node("Backdrop", [rect(stretch=True), {"type": "Image", "sprite": UI + "Backdrop", "color": "#1D244000"}]),
                 board_node] + (extra or []))


def close_button(size):
    return icon_button("Close", "Close", (size[0] / 2 - 40, size[1] / 2 - 40), "OnCloseButton", 130)


def win():
    size = (900, 1180)
    stars = [picture(f"Star{i + 1}", "Star", (x, 330 + (40 if i == 1 else 0)), (200, 200))
             for i, x in enumerate((-230, 0, 230))]
    slots = [picture(f"Slot{i + 1}", "StarEmpty", (x, 330 + (40 if i == 1 else 0)), (200, 200))
             for i, x in enumerate((-230, 0, 230))]
    kids = slots + stars + [
        text("Done", "win_title", (0, 170), (760, 100), 70, color=INK, outline=False),
        node("StarCount", [rect((0, 80), (400, 80)), {"type": "Label", "text": "0/0", "fontSize": 56, "color": INK,
                                                      "alignment": "MiddleCenter", "raycastTarget": False}],
             [picture("Star", "Star", (-150, 0), (70, 70))]),
        button("Video", "win_lottery", (0, -70), "onVideoClick", (560, 150), "gold", icon="Video"),
        button("Next", "btn_next", (0, -250), "onNextClick", (560, 160), "lime", 68),
        icon_button("Retry", "Retry", (-260, -440), "onRetryClick"),
        icon_button("Levels", "Levels", (0, -440), "onLevelsClick"),
        icon_button("Home", "Home", (260, -440), "onHomeClick"),
    ]
    return dialog("DialogWin", {"type": "DialogWin", "title": "#Board/Ribbon/Title", "starCountTxt": "#Board/StarCount",
                                "stars": ["#Board/Star1", "#Board/Star2", "#Board/Star3"], "videoBtn": "#Board/Video",
                                "nextBtn": "#Board/Next", "retryBtn": "#Board/Retry", "levelBtn": "#Board/Levels",
                                "homeBtn": "#Board/Home", "closeOnBack": False},
                  board(size, None, kids), [time_gold()])


def time_gold():
    """The time-gold box under the win dialog's board: the coins it holds, the
    time to full, the tick's progress bar and its claim button."""
    return node("TimeGold", [rect((0, -720), (760, 200)), {"type": "Image", "sprite": UI + "Board", "imageType": "Sliced",
                                                        "raycastTarget": False},
                             {"type": "TimeGold", "timeTxt": "#TimeGold/Time", "coinTxt": "#TimeGold/Coins/Text", "claimBtn": "#TimeGold/Claim",
                              "shine": "#TimeGold/Shine", "fill": "#TimeGold/Bar/Fill"}],
                [picture("Shine", "Shine", (-270, 0), (240, 240), active=False),
                 node("Coins", [rect((-270, 0), (180, 180)), {"type": "Image", "sprite": UI + "CoinPack2",
                                                              "preserveAspect": True, "raycastTarget": False}],
                      [node("Text", [rect((0, -60), (200, 70)), {"type": "Label", "text": "0", "fontSize": 50,
                                                                  "color": "#FFC83D", "alignment": "MiddleCenter",
                                                                  "outlineWidth": 5, "outlineColor": INK,
                                                                  "raycastTarget": False}])]),
                 text("Title", "win_timegold", (60, 50), (360, 60), 40, color=INK, outline=False),
                 node("Time", [rect((60, -5), (360, 50)), {"type": "Label", "text": "", "fontSize": 38, "color": INK,
                                                           "alignment": "MiddleCenter", "raycastTarget": False}]),
                 node("Bar", [rect((60, -55), (320, 36)), {"type": "Image", "sprite": UI + "BarBack", "imageType": "Sliced",
                                                          "raycastTarget": False}],
                      [node("Fill", [rect(stretch=True), {"type": "Image", "sprite": UI + "BarFill", "imageType": "Filled",
                                                          "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0,
                                                          "raycastTarget": False}])]),
                 button("Claim", "btn_claim", (280, 0), "onClaimClick", (180, 110), "lime", 40, active=False,
                        target="#TimeGold")])


def fail():
    size = (900, 1000)
    kids = [
        text("Boom", "fail_title", (0, 250), (780, 120), 68, color="#D9482C", outline=False),
        node("StarCount", [rect((0, 130), (400, 80)), {"type": "Label", "text": "0/0", "fontSize": 56, "color": INK,
                                                       "alignment": "MiddleCenter", "raycastTarget": False}],
             [picture("Star", "Star", (-150, 0), (70, 70))]),
        button("Video", "win_lottery", (0, -10), "onVideoClick", (560, 150), "gold", icon="Video"),
        button("Replay", "btn_retry", (0, -190), "onReplayClick", (560, 160), "lime", 68),
        icon_button("Levels", "Levels", (-140, -370), "onLevelsClick"),
        icon_button("Home", "Home", (140, -370), "onHomeClick"),
    ]
    return dialog("DialogFail", {"type": "DialogFail", "title": "#Board/Ribbon/Title",
                                 "starCountTxt": "#Board/StarCount", "closeOnBack": False},
                  board(size, None, kids))


def switches():
    return [icon_button("Sound", "Sound", (-140, 140), "onSoundClick", 170),
            icon_button("Music", "Music", (140, 140), "onMusicClick", 170)]


SOUND_ICONS = {"soundImg": "#Board/Sound", "musicImg": "#Board/Music", "soundOn": UI + "IconSound",
               "soundOff": UI + "IconOff", "musicOn": UI + "IconMusic", "musicOff": UI + "IconOff"}


def pause():
    size = (860, 980)
    kids = [text("Paused", "pause_title", (0, 300), (700, 100), 64, color=INK, outline=False)] + switches() + [
        button("Resume", "btn_resume", (0, -60), "onResumeClick", (560, 160), "lime", 66),
        button("Levels", "btn_levels", (0, -240), "onLevelsClick", (560, 140), "teal", 58),
        button("Home", "btn_home", (0, -400), "onHomeClick", (560, 140), "coral", 58)]
    return dialog("DialogPause", dict({"type": "DialogPause", "title": "#Board/Ribbon/Title"}, **SOUND_ICONS),
                  board(size, None, kids))


def setting():
    size = (860, 900)
    kids = switches() + [
        text("SoundText", "setting_sound", (-140, 20), (260, 70), 44, color=INK, outline=False),
        text("MusicText", "setting_music", (140, 20), (260, 70), 44, color=INK, outline=False),
        text("LanguageText", "setting_language", (0, -90), (600, 70), 46, color=INK, outline=False),
        node("Language", [rect((0, -220), (600, 150)), {"type": "Image", "sprite": UI + "ButtonTeal", "imageType": "Sliced"},
                          {"type": "ButtonSound"}, {"type": "Button", "onClick": [{"target": ME, "method": "onLanguageClick"}]}],
             [node("Text", [rect((0, 8), (560, 120)), {"type": "Label", "text": "ENGLISH", "fontSize": 60, "color": WHITE,
                                                        "alignment": "MiddleCenter", "outlineWidth": 5, "outlineColor": INK,
                                                        "raycastTarget": False}])]),
        # The hidden spot of the test mode: an invisible tap area in the board's corner.
        node("Test", [rect((-380, -400), (120, 120)), {"type": "Image", "color": "#FFFFFF00"},
                      {"type": "Button", "onClick": [{"target": ME, "method": "onTestClick"}]}]),
        close_button(size),
    ]
    return dialog("DialogSetting", dict({"type": "DialogSetting", "language": "#Board/Language/Text"}, **SOUND_ICONS),
                  board(size, "setting_title", kids, "RibbonTeal"))


def lottery():
    size = (960, 1360)
    seg_texts = []
    import math
    for i in range(len(WHEEL)):
        a = math.radians(90 - 360 / len(WHEEL) * (i + 0.5))
        seg_texts.append(node(f"Seg{i}", [rect((185 * math.cos(a), 185 * math.sin(a)), (160, 80)),
                                          {"type": "Label", "text": "", "fontSize": 52, "color": WHITE,
                                           "alignment": "MiddleCenter", "outlineWidth": 5, "outlineColor": INK,
                                           "raycastTarget": False}]))
    wheel = node("Wheel", [rect((0, 120), (640, 640)), {"type": "Image", "sprite": UI + "Wheel", "raycastTarget": False}],
                 seg_texts)
    kids = [picture("Shine", "Shine", (0, 120), (860, 860)), wheel,
            picture("Pointer", "WheelPointer", (0, 460), (110, 140)),
            button("Spin", "btn_spin", (0, -370), "onSpinClick", (520, 160), "lime", 68),
            button("Spin1", "btn_spin_video", (0, -370), "onVideoSpinClick", (560, 160), "gold", 56, active=False,
                   icon="Video"),
            button("Later", "btn_later", (0, -545), "onLaterClick", (360, 120), "grey", 50)]
    return dialog("DialogLottery", {"type": "DialogLottery", "lottery": "#Board/Wheel", "btnSpin": "#Board/Spin",
                                    "btnSpin1": "#Board/Spin1", "btnLater": "#Board/Later",
                                    "segmentTexts": [f"#Board/Wheel/Seg{i}" for i in range(len(WHEEL))],
                                    "types": [w[0] for w in WHEEL], "values": [w[1] for w in WHEEL],
                                    "chance": [w[2] for w in WHEEL]},
                  board(size, "lottery_title", kids))


def tripple():
    size = (860, 900)
    kids = [picture("Shine", "Shine", (0, 110), (600, 600)), picture("Coin", "CoinPack3", (0, 150), (320, 290)),
            node("Coins", [rect((0, -40), (500, 110)), {"type": "Label", "text": "0", "fontSize": 90, "color": "#FFC83D",
                                                       "alignment": "MiddleCenter", "outlineWidth": 8, "outlineColor": INK,
                                                       "raycastTarget": False}]),
            text("Des", "tripple_des", (0, -150), (760, 130), 42, color=INK, outline=False),
            button("Video", "btn_claim_x3", (0, -290), "onVideoClick", (520, 150), "gold", 54, icon="Video"),
            button("Claim", "btn_claim", (0, -430), "onClaimClick", (360, 110), "grey", 48)]
    return dialog("DialogLotteryTripple", {"type": "DialogLotteryTripple", "coinTxt": "#Board/Coins"},
                  board(size, "tripple_title", kids))


def daily():
    size = (980, 1300)
    kids = [text("Des", "daily_des", (0, 440), (820, 130), 44, color=INK, outline=False),
            node("Days", [rect((0, 20), (900, 700)), {"type": "GridLayoutGroup", "cellSize": [210, 250],
                                                      "spacing": [16, 24], "childAlignment": "UpperCenter"}]),
            button("Claim", "btn_claim", (-220, -480), "onClaimClick", (360, 150), "lime", 56),
            button("Video", "btn_claim_x3", (200, -480), "onVideoClick", (440, 150), "gold", 44, icon="Video"),
            node("Claim2", [rect((0, -480), (500, 150))], [
                button("Claim", "btn_claim", (0, 0), "onClaimClick", (500, 150), "lime", 60)], active=False),
            close_button(size)]
    return dialog("DialogDailyReward", {"type": "DialogDailyReward", "group": "#Board/Days", "btn1": "#Board/Video",
                                        "btn2": "#Board/Claim2", "dayTemplate": "@Dialogs/Man/Items/DailyRewardItem",
                                        "types": [d[0] for d in DAILY], "values": [d[1] for d in DAILY]},
                  board(size, "daily_title", kids))


def day_item():
    return node("DailyRewardItem", [rect((0, 0), (210, 250)),
                                    {"type": "Image", "sprite": UI + "DayFuture", "imageType": "Sliced", "raycastTarget": False},
                                    {"type": "DailyRewardItem", "text": "#Day", "value": "#Value", "background": "#",
                                     "icon": "#Icon", "canClaim": UI + "DayToday", "hasClaimed": UI + "DayClaimed",
                                     "futureClaim": UI + "DayFuture", "coinIcon": UI + "Coin", "hintIcon": UI + "IconHint",
                                     "manIcon": UI + "IconHome", "spinIcon": UI + "Wheel"}],
                [node("Day", [rect((0, 86), (200, 60)), {"type": "Label", "text": "", "fontSize": 38, "color": INK,
                                                         "alignment": "MiddleCenter", "raycastTarget": False}]),
                 picture("Icon", "Coin", (0, 6), (100, 100)),
                 node("Value", [rect((0, -80), (200, 60)), {"type": "Label", "text": "", "fontSize": 40, "color": INK,
                                                            "alignment": "MiddleCenter", "raycastTarget": False}])])


def collect_star():
    size = (860, 900)
    icons = [picture(f"Star{i + 1}", "Star", (x, 200), (180, 180)) for i, x in enumerate((-210, 0, 210))]
    kids = icons + [text("Des", "collect_star_des", (0, 20), (760, 150), 44, color=INK, outline=False),
                    button("Collect", "btn_collect", (0, -180), "onCollectClick", (480, 150), "gold", 60, icon="Video"),
                    button("Skip", "SKIP", (0, -340), "onSkipClick", (360, 120), "grey", 50)]
    return dialog("DialogCollectStar", {"type": "DialogCollectStar",
                                        "starIcons": ["#Board/Star1", "#Board/Star2", "#Board/Star3"]},
                  board(size, "collect_star_title", kids))


def notice(name, component, title, des, extra=None):
    size = (820, 700)
    kids = [text("Des", des, (0, 60), (700, 260), 50, color=INK, outline=False),
            button("Ok", "btn_ok", (0, -200), "Close", (340, 130), "lime", 58), close_button(size)] + (extra or [])
    comp = {"type": component}
    if component == "DialogStarUnlockTip":
        comp["unlockStar"] = "#Board/Des"
        kids[0]["components"] = kids[0]["components"][:2]  # the text is set with the star count
    return dialog(name, comp, board(size, title, kids, "RibbonTeal"))


def loading():
    return node("DialogLoading", [rect(stretch=True), {"type": "Canvas", "sortingOrder": SORTING},
                                  {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5},
                                  {"type": "Dialog", "backdrop": "#Backdrop", "hidingAnimation": 0, "closeOnBack": False}],
                [node("Backdrop", [rect(stretch=True), {"type": "Image", "sprite": UI + "Backdrop", "color": "#1D244000"}]),
                 text("Text", "loading", (0, 0), (800, 120), 64)])


def shop():
    size = (960, 1240)
    packs = []
    for i, (x, y) in enumerate(((-220, 230), (220, 230), (-220, -190), (220, -190))):
        packs.append(node(f"Pack{i + 1}", [rect((x, y), (400, 380)), {"type": "Image", "sprite": UI + "DayFuture",
                                                                     "imageType": "Sliced", "raycastTarget": False}],
                          [picture("Coins", f"CoinPack{i + 1}", (0, 60), (240, 220)),
                           button("Watch", "btn_free", (0, -120), "OnClick", (300, 110), "gold", 46, icon="Video",
                                  target="#Board/Pack%d" % (i + 1))]))
        packs[-1]["components"].append({"type": "ButtonVideo", "coins": 400})
    kids = packs + [text("Des", "shop_video_des", (0, 480), (800, 100), 40, color=INK, outline=False),
                    close_button(size)]
    return dialog("DialogShop", {"type": "DialogShop"}, board(size, "shop_title", kids))


SHOWCASE = ["win", "lose", "pause", "setting", "lottery", "lotteryTripple", "dailyReward", "collectStar",
            "starUnlockTip", "levelUnlockTip", "shop", "noInternet", "videoLoading", "Loading"]


def showcase():
    """The scene that opens every dialog in turn, 3 s each."""
    return {"name": "DialogShowcase", "children": [
        {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
         "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#2E3A66"}]},
        {"name": "Showcase", "components": [{"type": "DialogShowcase", "types": SHOWCASE, "seconds": 3}]}]}


def main():
    content = content_dir(__doc__)
    docs = {
        "Dialogs/Man/DialogWin": win(),
        "Dialogs/Man/DialogFail": fail(),
        "Dialogs/Man/DialogPause": pause(),
        "Dialogs/Man/DialogSetting": setting(),
        "Dialogs/Man/DialogLottery": lottery(),
        "Dialogs/Man/DialogLotteryTripple": tripple(),
        "Dialogs/Man/DialogDailyReward": daily(),
        "Dialogs/Man/Items/DailyRewardItem": day_item(),
        "Dialogs/Man/DialogCollectStar": collect_star(),
        "Dialogs/Man/DialogStarUnlockTip": notice("DialogStarUnlockTip", "DialogStarUnlockTip", "star_unlock_title",
                                                  "star_unlock_des"),
        "Dialogs/Man/DialogLevelUnlockTip": notice("DialogLevelUnlockTip", "DialogLevelUnlockTip", "star_unlock_title",
                                                   "level_unlock_des"),
        "Dialogs/Man/DialogNoInternet": notice("DialogNoInternet", "DialogNoInternet", "no_internet_title",
                                               "no_internet_des"),
        "Dialogs/Man/DialogVideoLoading": notice("DialogVideoLoading", "DialogVideoLoading", "loading",
                                                 "video_loading_des"),
        "Dialogs/Man/DialogShop": shop(),
        "Dialogs/Man/DialogLoading": loading(),
    }
    docs["Scenes/ManDialogShowcase"] = showcase()
    write_templates(content, docs)


if __name__ == "__main__":
    main()
