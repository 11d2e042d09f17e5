"""Writes the man game's ten language files, content/Localization/Text/<id>.txt,
from one table: every key with its text in each language, in the order the
languages appear on the settings dialog's language button. One table keeps
the files in step: a key is added once, with all ten texts beside each other.

Format of a line: `key|text`; "^" is a line break, "{0}" the value the game
puts in (a level number, a day, an amount)."""
import sys
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import generator  # noqa: E402

LANGUAGES = ["English", "Portuguese", "Spanish", "German", "French", "Russian",
             "Japanese", "Korean", "Chinese", "ChineseTraditional"]

# key: (English, Portuguese, Spanish, German, French, Russian, Japanese, Korean,
#       Simplified Chinese, Traditional Chinese)
TEXTS = {
    # Asked for by the code itself.
    "HINT": ("HINT", "DICA", "PISTA", "TIPP", "INDICE", "ПОДСКАЗКА", "ヒント", "힌트", "提示", "提示"),
    "SKIP": ("SKIP", "PULAR", "SALTAR", "ÜBERSPRINGEN", "PASSER", "ПРОПУСТИТЬ", "スキップ", "건너뛰기", "跳过", "跳過"),
    "LEVEL_dialog_title": ("LEVEL {0}", "FASE {0}", "NIVEL {0}", "LEVEL {0}", "NIVEAU {0}", "УРОВЕНЬ {0}",
                           "レベル {0}", "레벨 {0}", "第{0}关", "第{0}關"),
    "Day": ("DAY {0}", "DIA {0}", "DÍA {0}", "TAG {0}", "JOUR {0}", "ДЕНЬ {0}", "{0}日目", "{0}일차",
            "第{0}天", "第{0}天"),
    "full": ("FULL", "CHEIO", "LLENO", "VOLL", "PLEIN", "ПОЛНО", "満タン", "가득 참", "已满", "已滿"),
    "level_unlock_man_des": ("Pass level {0} to unlock", "Passe a fase {0} para desbloquear",
                             "Supera el nivel {0} para desbloquear", "Schaffe Level {0} zum Freischalten",
                             "Réussis le niveau {0} pour débloquer", "Пройди уровень {0}, чтобы открыть",
                             "レベル{0}クリアで解放", "레벨 {0} 클리어 시 해제", "通过第{0}关解锁",
                             "通過第{0}關解鎖"),
    "video_unlock_man_des": ("Watch {0} videos to unlock", "Assista a {0} vídeos para desbloquear",
                             "Mira {0} vídeos para desbloquear", "Sieh {0} Videos zum Freischalten",
                             "Regarde {0} vidéos pour débloquer", "Посмотри {0} видео, чтобы открыть",
                             "動画{0}本で解放", "영상 {0}개 시청 시 해제", "观看{0}个视频解锁",
                             "觀看{0}部影片解鎖"),
    # Buttons shared by several dialogs.
    "btn_next": ("NEXT", "PRÓXIMA", "SIGUIENTE", "WEITER", "SUIVANT", "ДАЛЕЕ", "次へ", "다음", "下一关", "下一關"),
    "btn_retry": ("RETRY", "DE NOVO", "REINTENTAR", "NOCHMAL", "REJOUER", "ЕЩЁ РАЗ", "リトライ", "다시", "重玩", "重玩"),
    "btn_levels": ("LEVELS", "FASES", "NIVELES", "LEVELS", "NIVEAUX", "УРОВНИ", "レベル一覧", "레벨 목록", "关卡列表",
                   "關卡列表"),
    "btn_home": ("HOME", "INÍCIO", "INICIO", "START", "ACCUEIL", "ГЛАВНАЯ", "ホーム", "홈", "主页", "主頁"),
    "btn_claim": ("CLAIM", "PEGAR", "RECOGER", "ABHOLEN", "PRENDRE", "ЗАБРАТЬ", "受け取る", "받기", "领取", "領取"),
    "btn_claim_x3": ("CLAIM x3", "PEGAR x3", "RECOGER x3", "x3 HOLEN", "PRENDRE x3", "ЗАБРАТЬ x3", "3倍ゲット",
                     "3배 받기", "三倍领取", "三倍領取"),
    "btn_later": ("LATER", "DEPOIS", "MÁS TARDE", "SPÄTER", "PLUS TARD", "ПОЗЖЕ", "あとで", "나중에", "稍后", "稍後"),
    "btn_ok": ("OK", "OK", "VALE", "OK", "OK", "ОК", "OK", "확인", "好的", "好的"),
    "btn_free": ("FREE", "GRÁTIS", "GRATIS", "GRATIS", "GRATUIT", "БЕСПЛАТНО", "無料", "무료", "免费", "免費"),
    # Win and fail.
    "win_title": ("WELL DONE!", "MUITO BEM!", "¡BIEN HECHO!", "GUT GEMACHT!", "BRAVO !", "ОТЛИЧНО!", "よくできました！",
                  "잘했어요!", "干得漂亮！", "幹得漂亮！"),
    "win_lottery": ("LUCKY SPIN", "GIRO DA SORTE", "GIRO DE SUERTE", "GLÜCKSRAD", "ROUE CHANCE", "КОЛЕСО УДАЧИ",
                    "ラッキー回転", "행운 돌리기", "幸运转盘", "幸運轉盤"),
    "win_timegold": ("TIME CHEST", "BAÚ DO TEMPO", "COFRE DEL TIEMPO", "ZEITTRUHE", "COFFRE DU TEMPS",
                     "СУНДУК ВРЕМЕНИ", "タイム宝箱", "시간 상자", "时间宝箱", "時間寶箱"),
    "fail_title": ("BOOM! TRY AGAIN", "BUM! TENTE DE NOVO", "¡BUM! INTÉNTALO OTRA VEZ", "BUMM! VERSUCH'S NOCHMAL",
                   "BOUM ! RÉESSAIE", "БУМ! ПОПРОБУЙ ЕЩЁ", "ドカン！もう一度", "펑! 다시 도전", "砰！再试一次",
                   "砰！再試一次"),
    "try_again": ("TRY AGAIN IN", "TENTE DE NOVO EM", "REINTENTA EN", "NEUER VERSUCH IN", "NOUVEL ESSAI DANS",
                  "СНОВА ЧЕРЕЗ", "再挑戦まで", "재도전까지", "即将重试", "即將重試"),
    # Pause and settings.
    "pause_title": ("PAUSED", "PAUSA", "PAUSA", "PAUSE", "PAUSE", "ПАУЗА", "一時停止", "일시 정지", "暂停", "暫停"),
    "btn_resume": ("RESUME", "CONTINUAR", "CONTINUAR", "WEITER", "REPRENDRE", "ПРОДОЛЖИТЬ", "再開", "계속", "继续",
                   "繼續"),
    "setting_title": ("SETTINGS", "AJUSTES", "AJUSTES", "EINSTELLUNGEN", "RÉGLAGES", "НАСТРОЙКИ", "設定", "설정", "设置",
                      "設定"),
    "setting_sound": ("SOUND", "SOM", "SONIDO", "TON", "SON", "ЗВУК", "効果音", "효과음", "音效", "音效"),
    "setting_music": ("MUSIC", "MÚSICA", "MÚSICA", "MUSIK", "MUSIQUE", "МУЗЫКА", "音楽", "음악", "音乐", "音樂"),
    "setting_language": ("LANGUAGE", "IDIOMA", "IDIOMA", "SPRACHE", "LANGUE", "ЯЗЫК", "言語", "언어", "语言", "語言"),
    # Lottery and the triple offer.
    "lottery_title": ("LUCKY WHEEL", "RODA DA SORTE", "RULETA DE LA SUERTE", "GLÜCKSRAD", "ROUE DE LA CHANCE",
                      "КОЛЕСО ФОРТУНЫ", "ラッキールーレット", "행운의 룰렛", "幸运转盘", "幸運轉盤"),
    "btn_spin": ("SPIN", "GIRAR", "GIRAR", "DREHEN", "TOURNER", "КРУТИТЬ", "回す", "돌리기", "转动", "轉動"),
    "btn_spin_video": ("SPIN AGAIN", "GIRAR DE NOVO", "GIRAR OTRA VEZ", "NOCHMAL DREHEN", "ENCORE UN TOUR",
                       "КРУТИТЬ ЕЩЁ", "もう一回", "한 번 더", "再转一次", "再轉一次"),
    "tripple_title": ("TRIPLE IT!", "TRIPLIQUE!", "¡TRIPLÍCALO!", "VERDREIFACHEN!", "TRIPLE-LE !", "УТРОЙ!", "3倍にしよう！",
                      "3배로!", "三倍奖励！", "三倍獎勵！"),
    "tripple_des": ("Watch a video to get^three times the coins", "Assista a um vídeo e^ganhe o triplo de moedas",
                    "Mira un vídeo y consigue^el triple de monedas", "Sieh ein Video und hol dir^dreimal so viele Münzen",
                    "Regarde une vidéo pour^tripler tes pièces", "Посмотри видео и получи^втрое больше монет",
                    "動画を見てコインを^3倍にしよう", "영상을 보고 코인을^3배로 받으세요", "观看视频^获得三倍金币",
                    "觀看影片^獲得三倍金幣"),
    # Daily reward.
    "daily_title": ("DAILY REWARD", "PRÊMIO DIÁRIO", "PREMIO DIARIO", "TAGESBELOHNUNG", "RÉCOMPENSE DU JOUR",
                    "НАГРАДА ДНЯ", "毎日ボーナス", "일일 보상", "每日奖励", "每日獎勵"),
    "daily_des": ("Come back every day^for a new prize", "Volte todo dia^para um novo prêmio",
                  "Vuelve cada día^por un nuevo premio", "Komm jeden Tag wieder^für einen neuen Preis",
                  "Reviens chaque jour^pour un nouveau cadeau", "Заходи каждый день^за новым призом",
                  "毎日来て^新しい賞品をゲット", "매일 와서^새 보상을 받으세요", "每天回来^领取新奖励",
                  "每天回來^領取新獎勵"),
    "daily_prize_man": ("NEW GUY", "NOVO CARA", "NUEVO CHICO", "NEUER TYP", "NOUVEAU GARS", "НОВЫЙ ГЕРОЙ", "新キャラ",
                        "새 캐릭터", "新角色", "新角色"),
    "daily_prize_lottery": ("SPIN", "GIRO", "GIRO", "DREHUNG", "TOUR", "ВРАЩЕНИЕ", "ルーレット", "룰렛", "转盘", "轉盤"),
    # Collect star, tips, shop and the plain notices.
    "collect_star_title": ("GET ALL STARS", "PEGUE TODAS AS ESTRELAS", "CONSIGUE TODAS LAS ESTRELLAS",
                           "HOL ALLE STERNE", "TOUTES LES ÉTOILES", "ВСЕ ЗВЁЗДЫ", "星を全部ゲット", "별 모두 받기",
                           "获得全部星星", "獲得全部星星"),
    "collect_star_des": ("Watch a video to get^three stars for this level", "Assista a um vídeo e ganhe^três estrelas nesta fase",
                         "Mira un vídeo y consigue^tres estrellas en este nivel", "Sieh ein Video für^drei Sterne in diesem Level",
                         "Regarde une vidéo pour^trois étoiles à ce niveau", "Посмотри видео и получи^три звезды за уровень",
                         "動画を見てこのレベルで^星を3つゲット", "영상을 보고 이 레벨에서^별 3개를 받으세요",
                         "观看视频^本关直接获得三颗星", "觀看影片^本關直接獲得三顆星"),
    "btn_collect": ("GET", "PEGAR", "OBTENER", "HOLEN", "OBTENIR", "ПОЛУЧИТЬ", "ゲット", "받기", "获取", "獲取"),
    "star_unlock_title": ("LOCKED", "BLOQUEADO", "BLOQUEADO", "GESPERRT", "VERROUILLÉ", "ЗАКРЫТО", "ロック中", "잠김",
                          "未解锁", "未解鎖"),
    "star_unlock_des": ("Collect {0} stars^to open this section", "Junte {0} estrelas^para abrir esta seção",
                        "Reúne {0} estrellas^para abrir esta sección", "Sammle {0} Sterne,^um diesen Abschnitt zu öffnen",
                        "Récolte {0} étoiles^pour ouvrir cette section", "Собери {0} звёзд,^чтобы открыть раздел",
                        "星を{0}個集めて^このエリアを開こう", "별 {0}개를 모아^이 구역을 여세요", "收集{0}颗星星^开启本章节",
                        "收集{0}顆星星^開啟本章節"),
    "level_unlock_des": ("Pass the level before^to open this one", "Passe a fase anterior^para abrir esta",
                         "Supera el nivel anterior^para abrir este", "Schaffe das Level davor,^um dieses zu öffnen",
                         "Réussis le niveau précédent^pour ouvrir celui-ci", "Пройди предыдущий уровень,^чтобы открыть этот",
                         "前のレベルをクリアして^開放しよう", "이전 레벨을 클리어하면^열립니다", "通过上一关^即可开启本关",
                         "通過上一關^即可開啟本關"),
    "shop_title": ("COIN SHOP", "LOJA DE MOEDAS", "TIENDA DE MONEDAS", "MÜNZLADEN", "BOUTIQUE", "МАГАЗИН МОНЕТ",
                   "コインショップ", "코인 상점", "金币商店", "金幣商店"),
    "shop_video_des": ("Watch a video^for {0} coins", "Assista a um vídeo^e ganhe {0} moedas",
                       "Mira un vídeo^y gana {0} monedas", "Sieh ein Video^für {0} Münzen",
                       "Regarde une vidéo^pour {0} pièces", "Посмотри видео^и получи {0} монет",
                       "動画を見て^コイン{0}枚", "영상 시청으로^코인 {0}개", "观看视频^获得{0}金币",
                       "觀看影片^獲得{0}金幣"),
    "no_internet_title": ("NO CONNECTION", "SEM CONEXÃO", "SIN CONEXIÓN", "KEINE VERBINDUNG", "PAS DE CONNEXION",
                          "НЕТ СЕТИ", "接続なし", "연결 없음", "无网络", "無網路"),
    "no_internet_des": ("Check your internet^and try again", "Verifique sua internet^e tente de novo",
                        "Revisa tu conexión^e inténtalo de nuevo", "Prüfe deine Verbindung^und versuch es erneut",
                        "Vérifie ta connexion^et réessaie", "Проверь интернет^и попробуй снова",
                        "ネット接続を確認して^もう一度お試しください", "인터넷 연결을 확인하고^다시 시도하세요",
                        "请检查网络^然后重试", "請檢查網路^然後重試"),
    "video_loading_des": ("Loading the video...", "Carregando o vídeo...", "Cargando el vídeo...", "Video wird geladen...",
                          "Chargement de la vidéo...", "Загрузка видео...", "動画を読み込み中…", "영상 불러오는 중...",
                          "视频加载中…", "影片載入中…"),
    "loading": ("LOADING...", "CARREGANDO...", "CARGANDO...", "LÄDT...", "CHARGEMENT...", "ЗАГРУЗКА...", "読み込み中…",
                "로딩 중...", "加载中…", "載入中…"),
}


def frame_keys(content):
    """The keys the frame's screens name, `key|English` a line, with the other
    nine texts given in FRAME_TEXTS; a key listed without its nine is an error."""
    path = content / "Localization" / "keys-frame.txt"
    if not path.exists():
        return {}
    keys = {}
    for n, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip():
            continue
        key, _, english = line.partition("|")
        if key not in FRAME_TEXTS:
            raise SystemExit(f"{path}:{n}: key \"{key}\" has no translations in tools/lang/man_texts.py FRAME_TEXTS")
        keys[key] = (english,) + FRAME_TEXTS[key]
    return keys


# The nine non-English texts of the keys in content/Localization/keys-frame.txt.
FRAME_TEXTS = {
    "time": ("{0}s", "{0} s", "{0} s", "{0} s", "{0} с", "{0}秒", "{0}초", "{0}秒", "{0}秒"),
    "Level": ("Fase", "Nivel", "Level", "Niveau", "Уровень", "レベル", "레벨", "关卡", "關卡"),
    "play": ("Jogar", "Jugar", "Spielen", "Jouer", "Играть", "プレイ", "플레이", "开始", "開始"),
    "levels": ("Fases", "Niveles", "Levels", "Niveaux", "Уровни", "レベル", "레벨", "关卡", "關卡"),
    "sections": ("Capítulos", "Capítulos", "Kapitel", "Chapitres", "Главы", "チャプター", "챕터", "章节", "章節"),
    "comingSoon": ("Mais fases em breve", "Pronto habrá más niveles", "Bald gibt es mehr Levels",
                   "D'autres niveaux arrivent bientôt", "Скоро новые уровни", "新しいレベルは近日公開",
                   "곧 새 레벨이 나와요", "更多关卡即将推出", "更多關卡即將推出"),
    "win": ("Vitória", "Victoria", "Gewonnen", "Victoire", "Победа", "クリア", "승리", "胜利", "勝利"),
    "fail": ("Derrota", "Derrota", "Verloren", "Échec", "Неудача", "失敗", "실패", "失败", "失敗"),
    "standInLevel": ("Fase de teste", "Nivel de prueba", "Testlevel", "Niveau de test", "Тестовый уровень",
                     "テストレベル", "테스트 레벨", "测试关卡", "測試關卡"),
    "standInWinFast": ("Vencer rápido", "Ganar rápido", "Schnell gewinnen", "Gagner vite", "Быстрая победа",
                       "すぐクリア", "빠르게 승리", "快速获胜", "快速獲勝"),
    "standInWinSlow": ("Vencer devagar", "Ganar despacio", "Langsam gewinnen", "Gagner lentement",
                       "Медленная победа", "ゆっくりクリア", "천천히 승리", "慢速获胜", "慢速獲勝"),
    "standInFail": ("Perder", "Perder", "Verlieren", "Perdre", "Проиграть", "失敗する", "실패하기", "失败", "失敗"),
    "Garden": ("Jardim", "Jardín", "Garten", "Jardin", "Сад", "庭", "정원", "花园", "花園"),
    "Kitchen": ("Cozinha", "Cocina", "Küche", "Cuisine", "Кухня", "キッチン", "부엌", "厨房", "廚房"),
    "Rooftop": ("Telhado", "Azotea", "Dach", "Toit", "Крыша", "屋上", "옥상", "屋顶", "屋頂"),
    "homeTitle": ("Apague o Pavio", "Apaga la Mecha", "Lösch die Lunte", "Éteins la mèche", "Потуши фитиль",
                  "導火線を消せ", "도화선을 꺼라", "浇灭引线", "澆滅引線"),
    "btn_back": ("Voltar", "Atrás", "Zurück", "Retour", "Назад", "戻る", "뒤로", "返回", "返回"),
    "toDogGame": ("Jogo do cão", "Juego del perro", "Hundespiel", "Jeu du chien", "Игра с собакой", "犬のゲーム",
                  "강아지 게임", "小狗游戏", "小狗遊戲"),
    "toHub": ("Jogo do banheiro", "Juego del baño", "Toilettenspiel", "Jeu des toilettes", "Игра с туалетом",
              "トイレのゲーム", "화장실 게임", "厕所游戏", "廁所遊戲"),
    "standInNote": ("Fase de teste: termine com o tempo escolhido", "Nivel de prueba: termínalo con el tiempo elegido",
                    "Testlevel: mit einer gewählten Zeit beenden", "Niveau de test : termine-le avec le temps choisi",
                    "Тестовый уровень: завершите с выбранным временем", "テストレベル：選んだタイムで終了",
                    "테스트 레벨: 고른 시간으로 끝내기", "测试关卡：按所选时间结束", "測試關卡：按所選時間結束"),
    "standInWin3": ("3 estrelas", "3 estrellas", "3 Sterne", "3 étoiles", "3 звезды", "星3つ", "별 3개", "3 星", "3 星"),
    "standInWin2": ("2 estrelas", "2 estrellas", "2 Sterne", "2 étoiles", "2 звезды", "星2つ", "별 2개", "2 星", "2 星"),
    "standInWin1": ("1 estrela", "1 estrella", "1 Stern", "1 étoile", "1 звезда", "星1つ", "별 1개", "1 星", "1 星"),
}


def main():
    content = generator.content_dir(__doc__)
    table = dict(TEXTS)
    frame = frame_keys(content)
    both = sorted(set(table) & set(frame))
    assert not both, f"keys in both keys-frame.txt and TEXTS: {both}"
    table.update(frame)
    for key, texts in table.items():
        assert len(texts) == len(LANGUAGES), key
        assert "|" not in key and key, key
        for t in texts:
            assert "\n" not in t and "|" not in t, (key, t)
    out = content / "Localization" / "Text"
    out.mkdir(parents=True, exist_ok=True)
    for i, lan in enumerate(LANGUAGES):
        lines = [f"{key}|{texts[i]}" for key, texts in table.items()]
        (out / f"{lan}.txt").write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
