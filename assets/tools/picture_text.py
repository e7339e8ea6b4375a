"""Every word the generated pictures carry, Japanese and English side by side:
key -> (Japanese, English). A caption of several lines is a tuple of lines; both columns of a
key have the same number of lines, as the picture lays them out one under the other.

The English is written for young readers, like the Japanese: short, warm, the cast by their
names (as the English chapters call them: Sora, Yui, Brother, Yui's Mom, Boss, Maru…), in
American spelling. Each caption has to fit the box its picture gives it; the asset build checks that.
"""

TEXT = {
    # --- the play field ---------------------------------------------------------------------
    "next_stage_bar": ("つぎのステージまで", "Next stage"),
    "stage": ("ステージ", "Stage"),
    "stage_n": ("ステージ %d", "Stage %d"),
    "tap_food": ("%sを タップしてね", "Tap the %s!"),
    "tap_cat": ("ネコを タップしてね", "Tap the cat!"),
    "tap_to_start": ("タップして はじめよう", "Tap to begin!"),
    "stories_button": ("おはなし", "Stories"),
    "treasures_button": ("たからもの", "Treasures"),
    "movie_bonus_button": ("どうがで ボーナス", "Video bonus"),
    "share": ("シェア", "Share"),
    "share_cancel": ("やめる", "Not now"),
    "boost": ("ごはん×3", "Food ×3"),
    "ending_back": ("おめでとう！ すべての たからもの コンプリート", "Hooray! You found every treasure!"),
    # --- each level's title, food and treasure ----------------------------------------------
    "stage_title1": ("はじめての おにわ", "The First Garden"),
    "stage_title2": ("ぽかぽか おへや", "A Warm, Sunny Room"),
    "stage_title3": ("ひろい こうえん", "The Big Park"),
    "stage_title4": ("ちょうちょの まちかど", "Butterfly Corner"),
    "stage_title5": ("けいとだまで あそぼう", "Let's Play with Yarn!"),
    "stage_title6": ("おうちで ごはん", "Dinner at Home"),
    "stage_title7": ("おだんご ねらい", "The Dumpling Hunt"),
    "stage_title8": ("おひさまの まちかど", "The Sunny Street"),
    "stage_title9": ("ゆうやけの なかで", "In the Sunset Glow"),
    "food1": ("おさかな", "fish"),
    "food2": ("ミルク", "milk"),
    "food3": ("エビフライ", "fried shrimp"),
    "food4": ("ちょうちょ", "butterfly"),
    "food5": ("けいとだま", "yarn"),
    "food6": ("おにぎり", "rice ball"),
    "food7": ("おだんご", "dumplings"),
    "food8": ("チキン", "chicken"),
    "item1": ("よつばのクローバー", "A Four-Leaf Clover"),
    "item2": ("かたっぽのくつした", "One Little Sock"),
    "item3": ("ぴかぴかのどんぐり", "A Shiny Acorn"),
    "item4": ("ふるいカギ", "An Old Key"),
    "item5": ("あかいリボン", "A Red Ribbon"),
    "item6": ("パズルのピース", "A Puzzle Piece"),
    "item7": ("ふわふわのはね", "A Fluffy Feather"),
    "item8": ("きらきらのコイン", "A Sparkly Coin"),
    "item9": ("だいじなてがみ", "A Precious Letter"),
    "item_text1": (
        ("おにわの すみっこで", "みつけた しあわせのしるし"),
        ("Found in a corner of the garden:", "a little sign of happy days."),
    ),
    "item_text2": (
        ("ベッドの したに", "かくれていた くつした"),
        ("A sock that was hiding", "under the bed."),
    ),
    "item_text3": (
        ("こうえんの きのしたで", "ひろった まあるい み"),
        ("A round little nut found", "under a tree in the park."),
    ),
    "item_text4": (
        ("どこの ドアの カギかな", "なんだか なつかしい"),
        ("Which door does it open?", "It feels like an old friend."),
    ),
    "item_text5": (
        ("だれかの たいせつな", "かわいい リボン"),
        ("A pretty ribbon that", "someone loves very much."),
    ),
    "item_text6": (
        ("さいごの ひとつが", "ここに あったんだね"),
        ("So the very last piece", "was here all along!"),
    ),
    "item_text7": (
        ("まどから まいこんだ", "やわらかい はね"),
        ("A soft feather that floated", "in through the window."),
    ),
    "item_text8": (
        ("みちばたで ひかっていた", "ちいさな たからもの"),
        ("A tiny treasure, shining", "by the side of the road."),
    ),
    "item_text9": (
        ("ずっと まえに かかれた", "あたたかい てがみ"),
        ("A warm letter, written", "a long, long time ago."),
    ),
    # --- dialogs -----------------------------------------------------------------------------
    "stage_clear": ("ステージクリア！", "Stage Clear!"),
    "closer_friends": ("ネコと もっと なかよしに なったよ！", "The cat likes you even more!"),
    "next_story_ready": ("つぎの おはなしが よめるよ", "A new story is ready to read!"),
    "next": ("つぎへ ▶", "Next ▶"),
    "lonely": ("ネコが さみしそう…", "The cat looks lonely…"),
    "lonely_tap": (("ネコを タップして", "なでて あげよう"), ("Tap the cat", "to give him a gentle pat.")),
    "review_title": ("レビュー", "Review"),
    "thanks_title": ("ありがとう", "Thank You"),
    "review_ask": (
        ("いつも あそんでくれて", "ありがとう！", "よかったら レビューで", "おうえんしてね"),
        (
            "Thank you for playing",
            "with the cat every day!",
            "If you like the game,",
            "please leave a review.",
        ),
    ),
    "review_thanks": (
        ("レビュー ありがとう！", "これからも ネコと", "なかよく してね"),
        ("Thanks for your review!", "Please stay good friends", "with the cat!"),
    ),
    "review_button": ("レビューする", "Review"),
    "write_review": ("レビューする", "Write a Review"),
    "news": ("おしらせ", "News"),
    "contact": ("おといあわせ", "Contact Us"),
    # --- the story player and the story menu --------------------------------------------------
    "skip": ("スキップ", "Skip"),
    "stories_title": ("おはなし", "Stories"),
    "pick_a_story": (("よみたい おはなしを", "タップしてね"), ("Tap a story", "to read it!")),
    "chapter_label": ("だい%dわ", "Story %d"),
    "next_story": ("つぎの おはなし", "Next Story"),
    "chapter_title2": ("まいごの 子ネコ", "The Lost Kitten"),
    "chapter_title3": ("三人の 男の子", "Three Boys"),
    "chapter_title4": ("雨の 日の できごと", "One Rainy Day"),
    "chapter_title5": ("やさしい 女の子", "A Kind Girl"),
    "chapter_title6": ("あたらしい おうち", "A New Home"),
    "chapter_title7": ("まちの ボス", "The Boss of the Town"),
    "chapter_title8": ("おばさんの ごはん", "Dinner with Yui's Mom"),
    "chapter_title9": ("イヌの マル", "Maru the Dog"),
    "chapter_title10": ("ぼくの なまえ", "My Name"),
    # --- the collection -----------------------------------------------------------------------
    "treasures_title": ("たからもの", "Treasures"),
    "cat_found": (("ネコが みつけた", "たからもの だよ"), ("Treasures the cat", "has found!")),
    "complete": ("コンプリート！", "All Found!"),
    "all_found": ("たからものが ぜんぶ そろったよ", "You found every treasure!"),
    "open_present": ("プレゼントを あけてみよう", "Let's open the present!"),
    "not_yet": ("まだまだ", "Not Yet"),
    "find_all": (
        ("たからものを", "ぜんぶ あつめると", "あけられるよ"),
        ("Find every", "treasure, and", "you can open it!"),
    ),
    "play_and_look": ("あそんで さがしてみてね", "Play and look around!"),
    "tap_to_open": ("タップして あけてね", "Tap to open!"),
    # --- settings ------------------------------------------------------------------------------
    "settings_title": ("せってい", "Settings"),
    "text_speed": ("もじの はやさ", "Text speed"),
    "sound": ("サウンド", "Sound"),
    "slow": ("おそい", "Slow"),
    "normal": ("ふつう", "Normal"),
    "fast": ("はやい", "Fast"),
    "on": ("オン", "On"),
    "off": ("オフ", "Off"),
    # --- sharing and the video bonus ------------------------------------------------------------
    "share_title": ("シェアしよう", "Let's Share!"),
    "share_ask": (("ネコの ようすを", "シェアすると"), ("Share your cat", "with a friend!")),
    "share_gift": ("1ぷんかん ごはんが 3ばい！", "Food ×3 for one minute!"),
    "thank_you": ("ありがとう！", "Thank You!"),
    "boost_started": ("ごはん 3ばい ブースト スタート！", "Triple food starts now!"),
    "tap_back": ("タップして もどる", "Tap to go back"),
    "movie_title": ("どうが ボーナス", "Video Bonus"),
    "movie_ask": (
        ("どうがを みると", "けいけんちが 30% もらえるよ！"),
        ("Watch a short video", "and get 30% more XP!"),
    ),
    "movie_how": ("ボタンを タップして どうがを みよう", "Tap the button to watch!"),
    "movie_limit": ("（5ふんに 1かい みられるよ）", "(You can watch once every 5 minutes.)"),
    "bonus_got": ("ボーナス ゲット！", "Bonus Time!"),
    "xp_up": ("けいけんちが 30% アップ！", "30% more XP!"),
    "sorry": ("ごめんね", "Sorry!"),
    "try_later": ("また あとで ためしてね", "Please try again later."),
    # --- the letter and the house film ---------------------------------------------------------
    "letter_title": ("てがみ", "A Letter"),
    "letter": (
        (
            "ここまで あそんでくれて",
            "ほんとうに ありがとう。",
            "ソラの そばには いつも",
            "みんなと あなたが います。",
            "また いつでも ソラに",
            "あいに きてくださいね。",
        ),
        (
            "Thank you so much",
            "for playing to the end.",
            "Sora is never alone now:",
            "he has his friends, and you.",
            "Come back and visit",
            "Sora any time you like.",
        ),
    ),
    "start_again": ("はじめから あそぶ", "Start Again"),
    "film_title": ("あるひの ネコ", "A Cat's Day"),
    "film_night": ("おやすみなさい", "Good night"),
    # --- the prologue and the ending, a line a picture ------------------------------------------
    "opening": (
        (
            "町のはずれの、ちいさな庭。",
            "一ぴきのネコが、住んでいます。",
            "ネコには、名前がありません。",
            "いつから、ここにいるのか。",
            "だれを、待っているのか。",
            "ネコにも、もう思い出せません。",
            "それでもネコは、毎日待っています。",
            "いつか、だれかが来てくれる気がして。",
            "これは、名前をなくしたネコのおはなし。",
        ),
        (
            "A little garden at the edge of town.",
            "A cat lives there, all alone.",
            "The cat has no name.",
            "How long has he been here?",
            "Who is he waiting for?",
            "Even the cat can't remember now.",
            "Still, every day, the cat waits.",
            "He feels someone will come one day.",
            "This is the story of a cat with no name.",
        ),
    ),
    "ending": (
        (
            "名前を思い出したネコ、ソラは、",
            "ユイの家の子になりました。",
            "お兄ちゃんとマルとは、毎日おさんぽ。",
            "お母さんは、毎朝ごはんをくれます。",
            "ユイとは、いつもいっしょにおひるね。",
            "男の子たちとは、ボール遊び。",
            "子ネコも、おかあさんに会えました。",
            "ボスは、やっぱりイヌが苦手です。",
            "ひとりぼっちだった、ちいさな庭は、",
            "いまでは、みんなのあつまる庭。",
            "ソラはもう、だれも待っていません。",
            "――だって、みんなここにいるから。",
        ),
        (
            "The cat remembered his name, Sora,",
            "and came to live in Yui's home.",
            "Each day, he walks with Brother and Maru.",
            "Mom gives him breakfast every morning.",
            "He naps with Yui every afternoon.",
            "He plays ball with the boys.",
            "The kitten found her mother, too.",
            "And the Boss is still afraid of dogs.",
            "The little garden, once so lonely,",
            "is now where all the friends meet.",
            "Sora is not waiting for anyone now,",
            "because everyone is right here.",
        ),
    ),
}

LANGUAGES = ("ja", "en")


def words(key, lang):
    """The caption KEY in LANG ("ja" or "en")."""
    return TEXT[key][LANGUAGES.index(lang)]
