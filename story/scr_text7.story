3001 Rex: emot 44
  You'll be shown straight to the sofa. It's two stops on
  the tram, and I'm nearly sure which two.

3002 Mars: emot 45
  Nobody move, I've lost a hairpin. Talk among yourselves.

3003 Sora: emot 41
  Rex, may I ask you something while he's under the seats?

3004 Rex: emot 56
  Is it about the popcorn? I thought it was for both of us.

3005 Sora:
  It's about my ticket. It went all the way around the club
  room before it got to me. Five people said no. I wasn't
  counting, I just happened to be next.

3006 Rex:
  Everybody else was busy, that's all.

3007 Sora: emot 47
  Yes, that's what I mean. I was what was left.

3008 Rex: emot 61
  I didn't intend it to sound like that.

3009 Sora: emot 54
  I brought my bag, you know. I took it for granted that
  somebody would faint.

3010 Rex:
  I did wonder why you clinked.

3011 Sora: emot 41
  And nobody did, so I just sat next to you for two hours
  and was no use at all. You might have had Karen, who's
  funny, or Autumn, who'd have shouted at the screen. Did
  you mind that it was only me?

3012 Rex: italic, emot 42
  She's using her clinic voice, but her wings have folded up
  very tight.

# Rex is glad that it was Sora.

3014 Rex: emot 44
  I'm glad it was you. You told me which wounds were fatal,
  and I'd have been lost without it.

3015 Sora: italic, emot 50
  Glad. He said glad. Stay down, wings. Stay DOWN.

3016 Rex: emot 61
  Careful, you've knocked off somebody's hat.

# Anyone would have done.

3017 Rex: emot 37
  Not a bit. Anyone would have done, really. It's dark, and
  one faces the front.

3018 Sora: italic, emot 60
  Well, I asked for the result, and that's the result.

3019 Rex: emot 42
  That was meant to be reassuring. It sounded better inside.

# The man from the back row has one more thing to say.

3020 Mars: emot 52
  Found it. Brace yourself, here comes your advisor.

3021 Sora: emot 56
  With the toffees? Whatever does he want now?

3022 Sora:
  He's a very bad color. I hope it's only opinions.

3023 Man:
  Young man, I can't go home without saying it. It isn't
  fair to keep two nice girls guessing. Pick one!

3024 Rex: emot 57
  ...

3025 Man:
  I've been married half my life, and I never once took her
  to the pictures with a spare.

3026 Mars: emot 53
  How good of you to worry, sir. But I'm a boy, and she's
  his doctor, and all three of us came to see the film. You
  should try it. It's on again at six.

3027 Man:
  A boy? And not his sister, either? But I can always tell.

3028 Sora: emot 44
  Never mind. You're going to have that wheeze looked at,
  and give up toffee, and let other people's children alone.
  Aren't you?

3029 Man:
  Yes, miss. Sorry, miss. Good afternoon, sir. Sirs.

# The east wing. Rex goes to make tea, and Mars draws out Sora's secret.

3030 Rex:
  Here we are. There are sixty more rooms, but they've all
  got sheets over them.

3031 Sora: emot 56
  Is this a chore chart? Why have you only got one square?

3032 Rex: emot 46
  I'm working my way up. I've just been given the kettle.

3033 Mars:
  Then we must see you do it. Take all the time you need.

3034 Sora:
  Shouldn't somebody go with him? It's boiling water.

3035 Rex:
  Sit down, you're a guest. Ignore any noises.

3036 Mars: emot 53
  There. He has to find the kitchen first, so that gives us
  a quarter of an hour.

3037 Sora: emot 42
  For what? Oh, is it your surge? It's the seventeenth, I
  knew you were being brave. Give me your wrist.

3038 Mars:
  I've never been better. You're the patient today.

3039 Sora: emot 54
  There's nothing the matter with me.

3040 Mars: emot 51
  You've ironed your capelet. You ran home before the film
  and did it, and you've preened the left wing twice.

3041 Sora: emot 58
  It was creased. It's a matter of hygiene.

3042 Mars:
  And you missed the whole sea battle, looking sideways.

3043 Sora: emot 33
  I was watching his breathing! I put that heart right
  myself. I like to know how it's getting on.

3044 Mars: emot 53
  And how is yours?

3045 Sora: emot 49
  ...A hundred and ten, when he passed me the popcorn.

3046 Mars:
  Oh, my dear. How long have you had it?

3047 Sora:
  Since September. He came to pay me a pudding, and he asked
  how I was. Everybody asks. But then he stood there on the
  step and waited to hear.

3048 Mars: emot 56
  And that was all it took?

3049 Sora: emot 54
  People knock on my door all night, Mars, and they're
  always so happy to see me. And every one of them is
  bleeding. When they stop, they go home.

3050 Mars: emot 41
  I've carried half of them in myself, and never stayed.

3051 Sora: emot 47
  I don't mind. I love it, really. I'd just like to be
  wanted once on a day when nobody's hurt.

3052 Mars: emot 47
  But he's just invited you to tea, you goose, and there
  isn't a scratch on him.

3053 Sora: emot 60
  He invited us both. And just now, when he went for the
  kettle, I caught myself hoping he'd scald a finger.

3054 Mars: emot 38
  You monster! Which finger?

3055 Sora:
  Only the little one! Oh, it's dreadful. You mustn't tell.

3056 Mars:
  Not a word. I shall merely arrange things.

3057 Sora: emot 26
  Mars, I know where all your nerves are.

3058 Mars: emot 56
  Suppose he never notices, though. Doesn't it hurt?
  Wouldn't you be rid of it, if you could?

3059 Sora: emot 42
  It aches a bit. But no, I wouldn't. If it didn't ache, how
  would I know that it was there?

3060 Mars: emot 54
  How odd. I put mine away as they come. I know that I used
  to miss my sisters, because I remember doing it. It's like
  remembering a dance step.

3061 Rex:
  Tea! And look, ten fingers. Not a mark on any of them.

3062 Mars: emot 51
  What a shame. Isn't it, Sora?

3063 Rex:
  Why is it a shame? What have you two been talking about?

3064 Mars:
  Hygiene.

# Tea. Mars proposes a game.

3065 Rex:
  ...so the clock stopped on the morning my parents left,
  and nobody has found the key. That's a great-uncle, over
  the door. And that's the toaster. We're giving each other
  some room at present.

3066 Sora: emot 47
  It's a lovely home, Rex. And the tea's so hot, and so
  very, um, clear.

3067 Rex: emot 45
  Oh, no. There's a second step, isn't there?

3068 Mars: emot 44
  Never mind, I like it plain. Now, what did you play at
  Highmere on wet afternoons? Truth or dare?

3069 Rex: emot 56
  We weren't encouraged in either. How does it go?

3070 Mars: emot 30
  He's never played. Oh, this is going to be a lovely day.

3071 Sora: emot 27
  (You said not a word.)

3072 Mars:
  (And I shan't need one. Sit by him.)

# Truth or dare. Sora asks where the pain goes.

3073 Mars:
  The spoon points, the victim chooses, and there is no
  appeal. Round it goes. Your Highness!

3074 Rex: emot 55
  Truth, please. It sounds more like sitting down.

3075 Mars: emot 51
  Who has the prettiest hair in this room, after me?

3076 Rex: emot 54
  Oh, Sora. It's the color of a fine morning. Was that all?
  This is easy.

3077 Sora: emot 58
  (I am going to take your tonsils out through your ear.)

3078 Mars:
  Spin, somebody. Why, it's Sora! What a clever spoon.

3079 Sora: emot 33
  Dare. Dare, definitely. I don't want any truth.

3080 Rex: emot 56
  Do I get to say? Then I dare you to put your bag out in
  the hall, and leave it there until you go. You've had it
  on your knees all day.

3081 Sora: italic, emot 59
  Without it I'm just a girl on a sofa. He must know that.
  Does he know that?

3082 Sora: emot 41
  There. If anybody chokes, it's on your head.

3083 Rex:
  You look two inches taller. And that's Mars, at last.

3084 Mars: emot 30
  Truth, by all means. I have no secrets, only things that
  people have been too slow to notice.

3085 Sora: emot 54
  Good, because I owe you one. Last month on the seventeenth
  you couldn't hold a cup. Today you're hotter than you were
  then. I can feel it from here.

3086 Mars: emot 52
  I'm getting better at my little word. Is that a question?

3087 Sora:
  No. This is. When you say it, where does the pain go?

3088 Mars:
  Away, dear. That's the beauty of it.

3089 Sora: emot 42
  But it doesn't do that. When I Mend a cut, I'm tired by
  just that much. It always has to be paid for. There isn't
  an away, Mars. I've looked.

3090 Rex: emot 42
  Didn't it go into the sock? The little knight?

3091 Sora:
  (Rex, the sock fell to bits years ago.)

3092 Rex:
  (Then what's he been putting it in?)

3093 Mars: emot 41
  I can hear you both, you know. It's a very small sofa.

3094 Sora:
  You don't have to know. I only wondered if you'd wondered.

3095 Mars: italic, emot 49
  Nine years of it. Every month, and every stare, and Kira.
  He did say ow, that first time. I heard him.

3096 Sora: emot 61
  Mars? Your cup's boiling.

3097 Mars: emot 26, emot2 62
  It doesn't go anywhere, and nobody has got it. That's my
  answer. It's a stupid question.

3098 Mars:
  ...I beg your pardon, Sora. I don't know where that came
  from. It was a very intelligent question.

3099 Mars: italic, emot 45, emot2 -1
  Why did I say 'nobody'? She never asked who.

# Mars changes the subject with a dare.

3100 Mars:
  Well! That's quite enough truth. The spoon says Rex.

3101 Rex: emot 42
  You didn't spin it. You just pointed it at me.

3102 Mars: italic, emot 51
  Something pretty, quickly, so they'll look at that.

3103 Mars: emot 53
  I dare you to greet Sora as you would a great lady at
  court. The bow, the titles and the kiss on the hand.

3104 Sora: emot 59
  ...

3105 Sora: italic, emot 58
  My hands smell of iodine. They always smell of iodine.

3106 Sora: emot 41
  You needn't, Rex. It's silly. Unless it's the rules.

3107 Rex: italic, emot 41
  I've done it for ninety duchesses and never felt a thing.
  Why should my collar be tight now?

# Rex refuses.

3109 Rex: emot 46
  I'd rather not. It's for important people, you see. I
  mean, strangers. I mean, it's only Sora.

3110 Mars: emot 32
  Do stop, before you strike water.

3111 Rex: emot 45
  Sora, you needn't fetch your bag. Nobody's choking.

3112 Mars: italic, emot 49
  She'd held her hand out. Only an inch. I did that to her,
  and all to change the subject.

# Rex greets Sora as at court.

3113 Rex: emot 55
  Madam Sora, Keeper of the Green Lamp, Creditor to the
  Crown. The house is honored that you came.

3114:
  *kiss*

3115 Sora: emot 50, emot2 65
  ...

3116 Mars: italic, emot 47
  Oh, he's good. He ought to have warned us he was good.

3117 Rex: emot 47
  Now you say, 'The honor is mine,' and I may stand up.

3118 Sora:
  The honor is a hundred and thirty. Mine. It's mine.

3119 Rex: italic, emot 50
  Her knuckles are all cracked from washing. None of the
  duchesses had ever done anything with theirs.

# The game goes on.

3120 Mars: emot 52
  On we go. I shan't rest until I've seen somebody eat a
  whole spoonful of mustard.

# Sora telephones home. Mars tells Rex about the missing minutes.

3121 Rex:
  I can't feel my tongue. Is that how one knows who's won?

3122 Sora: emot 61
  Is it five already? I have to call home and see if
  anyone's been brought in. Where's your telephone?

3123 Rex: emot 44
  Down the hall, past both suits of armor.

3124 Rex: emot 54
  ...

3125 Mars: emot 56
  Well? You're looking at me as if I were a bridge that
  you'd been asked to open.

3126 Rex:
  I think you owe the spoon a truth. You cheated on yours.

3127 Mars: emot 49
  ...What happened in the film, Rex, after the sea battle?

3128 Rex: emot 42
  The long ride over the mountains. You were there.

3129 Mars: emot 54
  So I gather. There was a ship, and I blinked, and they
  were all in a cave. I've been losing minutes. Two here,
  five there. I keep finding my tea cold.

3130 Rex: emot 61
  But you weren't asleep. You leaned right forward, and you
  said, 'So that's a horse.'

3131 Mars: emot 41
  Did I? I've known about horses for years.

3132 Rex:
  How long has this been going on?

3133 Mars: emot 54
  Three weeks or so. And there's a dream, the same one every
  night. It's quite dark, and somebody near me is counting.
  He's up in the thousands.

3134 Rex:
  Counting what?

3135 Mars: italic, emot 49
  I said my word four times yesterday. Last night he went
  four higher.

3136 Mars: emot 46
  Sheep, I expect. He sounds rather young to be up so late.

3137 Rex: emot 26
  Mars, this isn't a thing to be amusing about. We have to
  tell Sora. She's only down the hall.

3138 Mars: emot 33
  On the one day she's put her bag down? Don't you dare. And
  not Autumn. Whatever you do, not Autumn. She'd think that
  she had to do something about it.

3139 Rex: emot 60
  Then why tell me? I can't do anything. Are you frightened?

3140 Mars: emot 48
  Do you know, I believe I... Pincushion. No, not at all.

3141 Rex: emot 45
  I wish you'd finish one of those sentences, just once.

3142 Sora:
  Nobody! Not so much as a nosebleed. Mom says I may stay
  until the bell. That's if I'm not in the way.

3143 Mars: emot 52
  In the way! His Highness was just saying that he wouldn't
  hear of your going.

3144 Sora: emot 56
  Was he? He looks awfully serious about it.

3145 Rex: emot 47
  I am. Please stay. I've found out what goes in the tea.

3146 Sora: emot 43
  Then I'm going to take my shoes off. I never do, in case I
  have to run somewhere!

# Evening. Marisa comes home, and Mars gets out his nail polish.

3147 Sora:
  ...and that's three games to me. Is it dark already? I
  never even heard it happen.

3148 Rex:
  Nor did I. As far as I can make out, I now owe you the
  whole of the west wing.

3149 Mars: emot 61
  Sora, show me that hand. No, not the cards. Who did this
  to your nails? Was it a goat?

3150 Sora: emot 46
  I do them with the bandage scissors.

3151 Mars: emot 32
  Thank heaven I never travel without my case.

3152 Marisa:
  I'm home. I have read every book there is on surges, Mars,
  and according to all of them you are screaming. Why is
  there mustard on the ceiling?

3153 Mars: emot 53
  Because we've been happy. And you've bitten your nails to
  the quick on my account, so sit. Manicures for everybody.

3154 Marisa: emot 41
  We hunt in fifty minutes. ...Is there a gray?

3155 Sora: emot 40
  There's one called Duckling! Oh, could I have that one?

3156 Mars:
  It's yours. That's two customers, and I count three.

3157 Rex: emot 59
  ...

3158 Sora:
  It won't hurt, Rex. It's only a very small brush.

3159 Rex: italic, emot 41
  He's laid out nine little steel tools, and one has a hook.
  But I think he'd like a hand to hold on to.

# Rex runs.

3161 Rex: emot 58
  What a pity! I've just remembered that I have to go and be
  in the garden!

3162 Marisa: emot 57
  That is the linen closet. He knows it is, too.

3163 Mars: emot 49
  I'd have let him have clear. Nobody would have seen.

3164 Sora: emot 47
  He's only shy of the tools. Do mine twice, if you like.

3165 Mars: emot 52
  Pincushion. There, who needs him? Fingers apart, please.

# Rex joins in. Mars's flame turns violet.

3166 Rex: emot 44
  I'm in your hands. Have you anything in a navy?

3167 Mars: emot 43
  Have I! Oh, you dear. You shall go last, so that I have
  something to look forward to.

3168 Marisa: emot 54
  Mine are done, and the bottle says twenty minutes to dry.
  That leaves no margin at all.

3169 Mars: emot 30
  Hold them up. I do this every Sunday. Just a tiny Sear.

3170 Marisa: emot 59, snd_fire
  Mars! That went past my ear!

3171 Mars: emot 61
  I do beg your pardon. That's never happened. I only asked
  it for a candle's worth.

3172 Sora: emot 61
  Is anyone burned? Marisa, count your eyebrows.

3173 Marisa:
  Two. Never mind them. Look at his finger, it's still lit.
  Look at the tip of the flame.

3174 Rex: emot 56
  It's gone violet. There, and again. Is it meant to?

3175 Mars:
  It will be the fumes. I had a plum polish open.

3176 Sora: emot 42
  The lid's on the plum. Can you put it out, please?

3177 Mars: emot 45
  I am putting it out, dear. I have been putting it out for
  some time.

3178 Marisa: emot 26
  Sear is orange. It's always orange. I'm getting the book.

3179 Rex: italic, emot 42
  He's had to close his other hand over it, like a boy
  hushing a dog.

3180 Mars: emot 52
  There. Now, Your Highness, if you still dare.

3181 Rex:
  Here you are. I'm not especially attached to my eyebrows.

3182 Mars:
  ...Thank you. I think we'll let yours dry by themselves.

3183 Mars:
  Daisy used to do mine on the bad days. You can't make your
  hands into fists with wet nails, you see. She'd do one
  finger every hour, and by the time she got to the tenth,
  the worst was over.

3184 Sora: emot 47
  That's very good medicine. I may steal it.

3185 Mars: emot 50
  We gave it up once I had my word. There was no more need.
  It's silly, but I did like it.

3186 Sora: emot 44
  Then give me the brush, after him. You're having all ten.

3187 Rex:
  Any luck, Marisa? You've brought the index.

3188 Mars: emot 51
  Not in there, am I? How nice to be an original.

# Forty wet nails, and no way to open a door.

3189 Rex:
  ...

3190 Sora:
  ...

3191 Marisa: emot 57
  Forty wet nails in this room, and not one of us thought to
  open the door first.

3192 Rex: emot 37
  I can't stop looking at mine. They're like ten little
  admirals.

3193 Sora: emot 43
  Mine look like somebody's who goes to parties!

3194 Mars: emot 50
  And mine are done right up to the knuckle. No, I adore
  them. I shall never take it off.

3195 Marisa:
  It is nineteen minutes to eight. Rex, use your elbow.

3196 Rex: emot 33
  I'm trying, but it's a round knob. Stand back, everyone,
  I'm going to use my chin.

3197 Sora: emot 47
  I nearly forgot my bag. I've never nearly forgotten it.

3198 Mars: emot 47
  Let's do this every month. The seventeenth. It would be
  nice to have something else to call it.

3199 Rex:
  Every month. Marisa will put it on the chart.

3200 Rex: italic, emot 37
  He's going down the path ahead of us with his fingers
  spread, blowing on them and laughing at something Sora
  said. He looks so well. I'll ask him about the rest of
  it tomorrow. There's still time.

# Heron Park. An easy night.

3201 Autumn:
  You're late. Been alone with Glenn ten minutes. He's got a
  new one, and it's got a chorus.

3202 Glenn: emot 35
  It's called 'Bellwether or Not.' It's for when the big guy
  shows up. Any sign of him, my liege?

3203 Rex: emot 44
  None. Only Snatchers tonight, and small ones at that.

3204 Glenn: emot 36
  Then we'll be home by nine! I tell you, it's all downhill
  from here. Nothing but calm before us, like they say.

3205 Mars: emot 47
  Let's take the long way, around the lake. I've had such a
  nice day, and I'd like to be there for all of it.

3206 Rex: emot 47
  The long way it is. I'll walk next to you, and tell you if
  you miss anything.

3207 Glenn: emot 34
  Perfect, that's just time for all nine verses!

# November 18. Autumn is failing math.

3208:
  Monday November 18, 2013

3209 Tara:
  Twenty-six, counting Mars, who's asleep. Tests back!
  Anyone under five retakes it at two o'clock. Eight out of
  ten, or no club tonight. Yes, Autumn, I do mean you.

3210:
  ...

3211 Autumn:
  Two. Two out of ten. And one of those is for my name.

3212 Rex: emot 56
  Did you say something?

3213 Autumn: emot 28
  No! Eyes on your own desk!

3214 Rex: italic, emot 41
  The Watch heard a bell under the lake last night. After a
  month of waiting, the Bellwether is due tonight, and
  Autumn is about to be kept in.

3215 Autumn: emot 27
  Stupid x. Stupid y. Hiding behind each other. Come out
  here and equal that to my face.

3216 Rex: italic, emot 42
  I could help. She might also feed me the desk.

# Rex offers.

3218 Rex: emot 47
  You've kept me alive since September, and this is the one
  thing I'm good at. Let me pay some back.

3219 Autumn: emot 41
  ...Only because you're begging. Bring your chair.

# Rex keeps quiet until she has to ask.

3220 Rex: emot 55
  ...

3221 Autumn: emot 42
  What'd you get?

3222 Rex: emot 46
  Oh, you know. About ten.

3223 Autumn: emot 27
  Huh. Must be nice. Knowing how. Sitting right there.

3224 Rex:
  It's quite a good seat, yes.

3225 Autumn: emot 45
  You're really going to make me say it. In front of people.

3226 Rex: emot 61
  You told me to keep my eyes on my own desk.

3227 Autumn: emot 28
  Help! All right? I'm dumb and I need help! Happy?

3228 Rex: emot 60
  No. I saw that you did, and I sat here. I'm sorry.

3229 Autumn:
  Whole back row heard. Bring your chair.

# Rex explains the method.

3230 Rex: emot 54
  Now. X plus y is ten, and x minus y is four. What do you
  do when two monsters come at you at once?

3231 Autumn: emot 42
  Bang their heads together.

3232 Rex: emot 44
  Just so. Add the two lines. The plus y and the minus y
  knock each other out, and there's x, all on his own, with
  nobody to help him.

# Practice.

3233 Autumn:
  Two x is fourteen. So chop him in half. Seven. Wait,
  that's it? That's all it's been, this whole time?

3234 Rex: emot 37
  Then you go back for y, while he's still stunned.

3235 Autumn: emot 29
  Three. Ha! Never saw it coming. Give me more.

3236 Rex:
  Here are ten. You needn't press so hard, that's the desk.

3237 Autumn:
  Want them to feel it.

# Rex marks her work.

3238 Autumn:
  Well? You've been making that face for five minutes.

3239 Rex: emot 47
  It's four. Which is double, you know. Any bank would be
  thrilled.

3240 Autumn: emot 45
  Four! But I flattened them!

3241 Rex: emot 54
  You keep leaving out the minus signs.

3242 Autumn:
  They're tiny. Didn't think they were armed.

3243 Rex:
  And in number seven, the pencil just slides off the page.

3244 Autumn: emot 57
  Might've shut my eyes a second.

3245 Rex: emot 61
  We were all home by ten last night. Aren't you sleeping?

3246 Autumn: emot 26
  Sleep fine. Look, I can't be benched. Not with that thing
  coming, and Mars how he is. Somebody's got to be next to
  him, and it's got to be me.

3247 Rex: emot 41
  How is he? He tells me he's wonderful.

3248 Autumn: emot 49
  Look at him. Surge was yesterday, and he never felt it,
  and now he's face down on his own sleeve. It's getting
  creased, Rex. He doesn't even care.

3249 Rex: emot 26
  Then we'll get you eight. We have the whole of lunch, and
  you already know how to hit them.

3250 Autumn: emot 41
  Not the cafeteria. People'll see me thinking.

3251 Rex: emot 44
  The library, then. I'll smuggle something in.

3252 Autumn: emot 56
  The nap room? Where the celery asked me out?

3253 Rex:
  Yes, but it's been quite safe since. Some people even go
  there to read.

3254 Autumn: emot 30
  Weirdos. Okay. Go see Zack, and get me two of whatever's
  biggest.

3255 Rex:
  And you do number seven again. Awake, if possible.

# The cafeteria. Zack has a dish of his own.

3256 Zack:
  Rex. You eaten?

3257 Rex: emot 44
  Not yet. Two of the biggest for Autumn, please, and my
  usual cheese roll. We're doing algebra.

3258 Zack: emot 41
  Coming up. There's, ah. There's also that.

3259 Rex: emot 56
  The little pie, by itself? It isn't on the board.

3260 Rex: emot 61
  Zack, you're twisting your apron. I've seen you put out a
  stove without doing that.

3261 Zack: emot 50
  It's mine. All I ever cook is the school's, or the Copper
  Pot's. That's the first one for my own place. Smoked eel
  and pear. It's made to sit warm for hours, for folks who
  get in late.

3262 Zack: emot 47
  Nobody's tried it yet. No pressure. Roll's good too.

3263 Rex: italic, emot 41
  Eel. And pear. And it's been sitting there since six.

# Rex has his usual.

3265 Rex: emot 41
  Just the usual today, I think. It's a big afternoon.

3266 Zack: emot 49
  Sure. You want something you can count on.

3267 Rex:
  It does look very well made. It's so round.

3268 Zack:
  It's the eel, isn't it? I shouldn't lead with the eel.

3269 Rex:
  I'm sure somebody will be along who loves eel.

3270 Zack:
  I've been asking folks all morning. I saved you for when I
  needed a yes.

3271 Rex: emot 60
  Oh, Zack. I didn't know. I could-

3272 Zack: emot 47
  No, don't eat it sorry. It changes the taste. It'll keep.

# Rex tries the pie.

3273 Rex: emot 44
  I'd be honored. Hand me a fork, and don't watch. ...Oh.

3274 Rex: emot 48
  It tastes as if somebody had waited up for me. I don't
  know how you've done that with an eel. Don't change
  anything, Zack. Put it at the very top.

3275 Zack: emot 43
  Yeah? Waited up? That's what I put in. I just didn't know
  if it'd come out.

# Zack hands over the lunch.

3276 Zack: emot 44
  Here's your bag, and a cocoa for Autumn. Lid's loose, so
  carry it level.

3277 Rex: emot 37
  Don't worry. I was once trusted with an orb.

# The library. The lid is loose.

3278 Autumn:
  Did seven. Stayed awake for all of it. That food?

3279 Rex: emot 44
  Two meat pies, and I've carried this up three flights
  without losing a drop.

3280 Autumn: emot 40
  Cocoa! Give it.

3281 Rex: emot 61
  Not by the lid! Autumn, not by the-

3282:
  *splash*

3283 Autumn: emot 59
  ...

3284 Rex: emot 59
  ...

3285 Rex: emot 45
  Your father's jacket. Oh, I'm so sorry. It's all down the
  pocket.

3286 Autumn: emot 61
  The pocket. No, no, no. Move!

# The girls' washroom. Karen finds Autumn at the hand dryer.

3287 Autumn: italic
  Jacket's fine. Jacket's had a Gulper be sick on it.

3288 Autumn: italic, emot 45
  Come on, you dumb dryer. It's only got the one corner.
  Don't you dare run, ink.

3289 Karen:
  Hi, Autumn! Is this the gym? It isn't, is it, it's got
  sinks. What's that you're drying? Is that Rex's leaving
  form, the one he needs to go back to the palace?

3290 Autumn: emot 58
  No. It's a napkin. Got a crown on it because it's a fancy
  napkin. Go away.

3291 Karen: emot 56
  Only if it got ruined he couldn't ever leave, so you'd
  think you'd want it ruined, unless you want him to go, but
  you don't, you save him a chair.

3292 Autumn: emot 27
  That's for my feet. And he gave it to me to keep. So I'm
  keeping it.

3293 Karen:
  But you're drying the back. The form's on the front, the
  back's just that drawing he did of a tram.

3294 Autumn: emot 33
  It's a swan! Anybody can see it's a swan! He worked hard
  on it! He works hard on everything, and he's so bad at it,
  and he just keeps on, and I really-

3295 Autumn: emot 59
  Like. Swans.

3296 Karen: emot 40
  ...

3297 Autumn: emot 45
  Don't. Don't you go quiet. You never go quiet.

3298 Karen: emot 38
  I'm just so happy for you and swans! I won't tell, I mean
  I will, I tell everybody everything, but I'll get lost on
  the way, so you've got a while.

3299 Karen:
  You could be nice to one, you know. You're really sweet
  when you think it's only paper.

3300 Autumn: emot 41
  Nobody's called me that since I was six. Wouldn't know how
  to start. ...Gym's out the door and left. Other left. You
  know what, come on, I'll drop you off.

# The library again. The lesson goes on.

3301 Rex:
  Is the jacket all right? I've mopped the table.

3302 Autumn: emot 47
  It's fine. Thank you. For asking. That's a nice... tie.

3303 Rex: emot 61
  Did you hit your head in there?

3304 Autumn: emot 27
  Forget it. Tried something. Where were we?

3305 Rex: emot 54
  Minus signs. Think of each one as a tripwire.

3306 Rex:
  Whatever runs over it lands the other way up.

3307 Autumn: emot 42
  And if it runs over two?

3308 Rex:
  Then it's back on its feet, and rather cross.

3309 Autumn: emot 40
  That's why two minuses are a plus? Four years I've been
  asking! They just said 'because'!

3310 Rex:
  Shh. Try the next five. I won't say a word.

3311 Autumn: emot 26
  Don't breathe, either.

3312 Rex: italic, emot 55
  She sticks out her tongue when she carries a number.

3313:
  ...

3314:
  ...

3315 Rex: italic, emot 42
  And she keeps one arm curled around the margin, as if it
  might be stolen.

3316 Rex: emot 56
  Time. May I see?

# Rex comes around the table, and reads what is in the margin.

3317 Rex:
  You've been on number five for quite a while.

3318 Autumn: emot 27
  Got a fraction in it. That's cheating.

3319 Rex: emot 42
  I can't make it out upside down. Is that a nine or a y?

3320 Rex:
  I'd better come and sit next to you.

3321 Autumn: emot 58
  Can't. Dolores has that chair.

3322 Rex:
  Then I'll take the other side. Don't get up, Dolores.

3323:
  ...

3324 Autumn: italic, emot 59
  That's close. That's his whole shoulder. Why's he smell
  like burnt toast? Why's that nice?

3325 Rex:
  Multiply everything by three, and the fraction's gone.

3326 Autumn: italic
  Look at the three. You know threes. Look at it.

3327 Rex: emot 56
  Autumn? Are you following? No, don't turn around so fast,
  I'm right h- Ow.

3328 Autumn:
  ...

3329 Rex:
  That's a very solid forehead. You've dropped your pencil.
  And what's all this, in the margin?

3330 Autumn: emot 45
  Nothing. Working.

3331 Rex: emot 42
  'Ten past one. Half past two. Five to four.' There's a
  month of it. These are all at night.

3332 Autumn: emot 49
  There's a wall across from Mars's. Go there after the
  hunt and sit on it. That's all the times he gets up and
  stands at the window.

3333 Rex: emot 61
  Every night? Out of doors, alone? What does he do?

3334 Autumn: emot 60
  ...

3335 Autumn:
  Looks at his hands. Turns them over, like he just got
  them. Waved at him once, and he looked right at me. Five
  years, Rex. He didn't know who I was.

3336 Rex: emot 60
  ...

3337 Autumn: emot 26
  Then it's morning and he's fine. Has he said anything?

3338 Rex: emot 41
  He asked me not to tell you what he said.

3339 Autumn: emot 49
  Yeah. Bet he did. Go back to your side, I can't think.

3340 Rex: italic, emot 60
  No wonder she fell asleep in number seven.

3341:
  ...

3342 Rex:
  I could take Tuesdays and Fridays, on the wall. Then
  you'd get two nights' sleep, at least.

3343 Autumn: emot 46
  You'd get eaten. Give me the practice test.

3344 Autumn: italic, emot 48
  He would, too. He'd bring a cushion and get eaten. Didn't
  even ask why I watch, or what I'm supposed to do if it
  goes bad. Good. Don't ever ask me that, Rex. Question
  one. Multiply by three.

# Eight out of ten. Autumn names her price.

3345 Rex:
  Right, right, wrong, right. Right. Oh, well done, you saw
  the tripwire. Autumn, it's eight.

3346 Autumn: emot 59
  Count again.

3347 Rex: emot 43
  It's eight! Do that at two o'clock, and you're hunting!

3348 Autumn: emot 31
  HA! Eight! Who's next? Bring me z!

3349 Rex:
  The librarian is looking at us.

3350 Autumn: emot 30
  Let her. So? Pay up. Eight or over, you get a thing.

3351 Rex: emot 56
  Do you? What sort of thing?

3352 Autumn: emot 41
  House rule. Dad used to. Came in off the Watch, checked
  my homework, and if it was eight, he'd, you know. On the
  head. Needs both hands for the crutches now.

3353 Autumn: italic, emot 58
  That was going to be a joke. Why'd it come out true?

3354 Rex: emot 61
  You'd like me to pat you on the head?

3355 Autumn: emot 27
  Didn't say like. Said it's owed.

3356 Autumn: emot 49
  Hurry up, while I'm sitting down and you can reach.

3357 Rex: italic, emot 41
  She's shut her eyes, like someone about to have a tooth
  out. I have seen her bite a Snatcher.

# Rex pats her on the head.

3359 Rex: emot 47
  A rule's a rule. Well done, Autumn. That was hard.

3360 Autumn:
  Just get it over with.

3361:
  *pats*

3362 Autumn: emot 61, emot2 65
  ...

3363 Rex: emot 41, emot2 65
  ...

3364 Autumn: italic, emot 48
  Oh. Forgot. It makes your shoulders go down.

3365 Rex: emot 56
  Is that right? I've only ever done horses.

3366 Autumn: emot 50
  He did a sort of scruffle. At the end.

3367 Rex:
  Like that?

3368 Autumn: emot 48
  ...

3369 Rex: emot 50
  ...

3370 Autumn: emot 27
  Tell anyone and they'll never find you.

3371 Rex:
  Naturally. What does one get for nine?

3372 Autumn: italic, emot 50
  No idea. Never got nine. Going to, though.

# Rex offers a gold star.

3373 Rex: emot 45
  I think that belongs to your father. I shouldn't like to
  be the one who used it up.

3374 Autumn: emot 49
  Yeah. No. Dumb idea.

3375 Rex: emot 47, emot2 62
  Ask him tonight, when he's sitting down. And from me,
  here's a gold star. I drew it myself.

3376 Autumn: emot 46
  That's a star? It's got seven legs. ...No, give it here.
  Dolores can wear it.

# The lesson ends.

3377 Rex: emot 37, emot2 -1
  Five to two. Go and bang their heads together.

3378 Autumn: emot 44, emot2 -1
  They won't know what added them.

# The music room. Mars loses forty bars, and gives away two tickets.

3379 Mars:
  ...till you wake. There! Why, Your Highness, when did you
  come in? I never heard the door.

3380 Rex: emot 41
  A little while ago. In the second line.

3381 Ruby: emot 45
  You stopped, Mars. After 'cross as a cat.' You just stood
  there, with your mouth a bit open. I kept going around,
  so you'd have somewhere to get back on.

3382 Mars: emot 46
  A dramatic pause. How long did I hold it?

3383 Ruby: emot 42
  Forty bars. You were listening so hard. It wasn't your
  listening face, though...

3384 Rex: emot 26
  That's the third time in a week, Mars, and they're
  getting longer. And you slept right through math. Should
  you be fighting tonight?

3385 Mars: emot 53
  And leave that poor animal to amateurs? Now hush, I have
  news, and you're spoiling the mood for it.

3386 Ruby: emot 56
  Is it the pink paper? It's been sticking out all day.

3387 Mars: emot 43
  Starling Pier opens on Saturday! It's the first new thing
  that anyone has built here in seventeen years, with a
  roller coaster right over the sea. It seems we've given
  the town ideas.

3388 Ruby:
  Is there a carousel? With the gold twisty poles?

3389 Mars:
  Two decks of it, and you're coming with me. I did the
  owner's curtains, and he paid in tickets.

3390 Ruby: emot 47
  There'll be children. I'll wear my ribbon and go anyway.

3391 Mars: emot 51
  Which leaves two. Who do we know who has spent a month in
  the library on my account, and needs an airing?

3392 Rex: emot 47
  Marisa's never been to a fair. Nor have I. Thank you.

3393 Mars: emot 54
  Not at all. By the way, this crystal of the Bellwether's.
  Did your heroes happen to say how big it is?

3394 Rex: emot 56
  About like a loaf, I think. Allen generally measures
  things in bread. Why?

3395 Mars: emot 49
  As big as that. And it holds whatever one can't.

3396 Rex: emot 33
  It all goes back, Mars. Every grain. Nobody knows what a
  piece of it would do to you, and Marisa's sure to find
  another way. She only needs more time. You do remember
  that we agreed?

3397 Mars: emot 52
  Of course. I was only wondering what to wear with it.

3398 Rex:
  That isn't quite a promise.

3399 Ruby: emot 47
  Shall we go from the cat? I'll play it slower. Then it's
  easier to stay on.

# The east wing. Rex asks Marisa to the Pier.

3400 Marisa:
  Bandages, twelve. Oat squares, eight. Wills, two, in the
  drawer with the string. What is that?

3401 Rex: emot 44
  Tickets to Starling Pier, for Saturday. Will you come?

3402 Marisa: emot 33
  Three things. One, a monster the size of a chapel is due
  in four hours. Two, it's unlucky to make plans, and while
  I don't believe in luck, I do believe in monsters. Three,
  who else is going?

3403 Rex: emot 47
  With us? Nobody. We haven't had a day to ourselves since
  the club began. I've rather missed you.

3404 Marisa: emot 61
  You see me at every meal.

3405 Rex:
  I see the top of your head, and a book.

3406 Marisa: emot 50
  Oh. Well. I could move the laundry.

3407 Rex: emot 44
  Then we'll both have to get through tonight. It would be
  a waste of tickets otherwise.

3408 Marisa: emot 55
  I shall put it down in ink.

3409 Marisa: italic, emot 49
  A whole day, and he asked for it himself. I'll have the
  day first. Then I will tell him what I saw, and he can
  decide if he wants any more.

# Heron Park. The club waits for the Bellwether.

3410 Autumn:
  Passed. Eight on the nose. Tara checked it twice and then
  sat down on her glasses. So where's this sheep?

3411 Karen: emot 42
  It's so quiet, there's not even any little ones, there's
  always little ones by now, where'd they all go?

3412 Mars: emot 54
  They've run away, dear. I passed three Snatchers leaving.

3413 Glenn: emot 35
  They've heard I was coming! Fear not, friends. It's
  always darkest before the storm.

3414 Karen:
  Does the lake always have bubbles? It's got bubbles.

3415 Ruby:
  It's gone orange underneath. That's the portal, down
  there. It goes right to the other bank...

3416 Karen: emot 59
  ...

3417 Glenn: emot 59
  ...

3418 Glenn: emot 41
  I'm going to go check behind that hedge. For tactics.

3419 Rex:
  Again? You're very thorough about hedges.

3420 Autumn: emot 26
  Mars. You stay on my left, where I can see you.

3421 Mars: emot 53
  I'm always on your left, dear. I've worn a groove.

3422 Autumn: emot 27
  Mean it. You go blank out there with that thing on top of
  you, I can't get to you in time.

3423 Mars: emot 54
  I shall be there for every second. I've been looking
  forward to this more than you know.

3424 Marisa:
  Sora is at the gate, and the Watch has cleared two
  streets. Here it comes. I should have said four.

3425 Ruby:
  I thought those were two trees. They're its horns...

3426 Autumn: emot 29
  Big, then. Good. Hate aiming.

3427 Mars:
  Oh, look how it shines inside. ...Places, everyone.

3428 Autumn: emot 28
  Here comes the lake! Off the path! Move!

3429:
  ...

# The Bellwether.

3430 Ruby:
  It's a ram. It's taller than the boathouse. It has a
  church bell where its chest should be, all full of fire.

3431 Marisa:
  Scan! It reads nine hundred. The crystal is inside the
  bell, feeding the furnace. There's the crack that Amy
  told us of, but it's no wider than a hair. We shall have
  to open it.

3432 Rex:
  There are houses behind us, so it doesn't leave the park.
  Spread out, keep it turning, and nobody be brave alone.
  Is everyone ready?

3433 Everyone:
  Ready!

3434 Monster:
  *BONNNNNG*

3435 Rex:
  That bell! My knees have gone! It's got its head down,
  it's charging the gate! Autumn, the legs!

3436 Autumn: snd_hit2
  TIMBER! That's one knee!

3437 Autumn: snd_hit2
  And that one's from Allen! Kneel, you big sweater!

3438 Mars:
  Beautifully felled. It's down in the shallows, Ruby, and
  wet to the skin. Would you be so kind?

3439 Ruby: snd_lightning
  Everyone out of the water, please. Now. SPARK!

3440 Monster: snd_fire
  *BONG* *BONG* *FWOOOOOSH*

3441 Mars:
  Behind me, all of you! I can turn the fire aside, if
  you'll keep your elbows in. Ah. Pincushion. Goodness, it
  does go on. Pincushion. Pincushion.

3442 Ruby:
  It's getting up again, and Mars's sleeves are burning, he
  can't do another... Marisa, the bell's changed. It was
  red, and now it's white.

3443 Marisa:
  White? It's overheated itself! Hot bronze will crack if
  it's chilled! Tip it over, and whoever's nearest, get
  some Frost on that bell!

3444 Glenn:
  (Karen. I'll make it look at me, and you get around to
  the back leg. Quick, before I think about it.)

3445 Karen:
  (The back's the end without the fire, right? Okay. Go!)

3446 Glenn:
  HEY, MUTTON! This one's for you! Ohhh, Bellwether or not,
  you are terribly hot- It's looking! KAREN!

3447 Karen: snd_hit2
  MATCH POINT! It's on three legs, it's wobbling, push!

3448 Ruby: snd_hit2
  Zephyr! Lie DOWN! ...Oh no. Rex, it's falling your way!

3449 Rex: snd_ice
  I'm nearest? I can't be nearest! Oh, help. FROST!

3450 Monster:
  *tink* ... *tink* ... *KRRRRACK*

3451 Mars: snd_hit
  It's split from top to bottom. And there you are, you
  lovely thing. Flourish!

3452 Autumn:
  Mars! Just put the fire out! Not the crystal! Get your
  arm out of there!

3453 Karen:
  It's out, the fire's out, it's just lying there! Rex
  broke a church! And Mars went in right up to his
  shoulder, and something went ping, did anybody else hear
  it go ping, or is that just my ear?

3454 Rex:
  Marisa's holding up a number. Eighty-four. It's spent!

# The Bellwether goes home. Mars keeps his right hand shut.

3455 Sora:
  Six burns, one sprain and no eyebrows on Glenn. You're
  all alive, and I'm very pleased with you.

3456 Autumn: emot 42
  Crystal's cracked. Look, you can see it through the bell.
  Wasn't cracked when it came.

3457 Mars: emot 46
  My stroke went a little wide. It's all there, I'm sure.
  Do hurry, Your Highness, the poor thing's melting.

3458 Rex: emot 47
  Yes. Hello, old fellow. You only swallowed something that
  disagreed with you. There's a hill waiting.

3459 Rex: emot 55, snd_time
  Homeward.

3460 Sora: emot 56
  Now you, Mars. Open your right hand for me, please.

3461 Mars: emot 52
  It's only a splinter. A bit of the boathouse, I expect.
  I'll have it out at home, with my own tweezers. Do see to
  Glenn, he's being brave aloud.

3462 Autumn: emot 26
  You don't go wide. Five years, you never once went wide.

3463 Rex: emot 41
  Mars, you're holding it so tightly that your arm's
  shaking. Are you sure you're all right?

3464 Mars: emot 48
  Do you know, I am? I feel quite cool. I've never been out
  in Velloran and felt the cold before. Isn't it a
  beautiful night?

3465 Rex: emot 47
  It's starting to rain. Here, have my coat.

# November 23. Setting out for the Pier.

3466:
  Saturday November 23, 2013

3467 Marisa:
  You're up. You're dressed. I haven't even knocked.

3468 Rex:
  I've been awake since five. I heard all six alarms. Did
  you know that one of them plays a tune?

3469 Rex: emot 56
  Is that a new ribbon? And you've done something to your
  cardigan. Have you ironed it?

3470 Marisa: emot 58
  It's the same ribbon as ever. It is merely newer.

3471 Rex:
  It's very nice. And is that the schedule? It folds out.

3472 Marisa: emot 55
  Fourteen attractions, by length of line. There is one
  more item on the back, for when we get home. You're not
  to turn it over.

3473 Rex: emot 37
  I won't. Lead on. I have the exact fare, and everything.

# Starling Pier. Glenn and Sora are there already.

3474 Rex:
  Marisa, look at it! It's all lit up in the daytime!

3475 Marisa:
  Half the city must be here. And look, Rex, not one of
  them is hurrying. They're just walking around.

3476 Rex: emot 61
  That man nodded at me. And that lady. What have I done?

3477 Marisa: emot 47
  Sent home four hundred monsters. People have noticed.

3478 Rex: emot 50
  Oh. They used to cross the street. I don't know what to
  do with my face.

3479 Marisa:
  Leave it as it is. First, the spinning teacups.

3480 ???:
  Make way! Make way for the man who sang to the sheep!

3481 Rex:
  Hello, Glenn. Hello, Sora. Glenn, what's happened? You
  look astonished.

3482 Sora: emot 46
  Those are his new eyebrows. I drew them, and he moved.

3483 Glenn: emot 36
  Eyebrows grow back, buddy. Legends are forever. Hey, just
  the two of you? Is this a royal engagement?

3484 Marisa: emot 58
  It is an outing! It's an ordinary outing, with a map!

3485 Glenn:
  That's what I said. Like when he opens a bridge.

3486 Sora: emot 42
  Have either of you seen Mars? I've asked to look at that
  hand every day since Monday, and every time, he's just on
  his way somewhere.

3487 Rex: emot 54
  He's here with Ruby. I'll try, if we run into him.

3488 Sora: emot 47
  Thank you. Have a lovely day, both of you. No, I mean it.
  Come along, Glenn, you wanted to be sick on something.

3489 Glenn: emot 35
  The Octopus! Farewell, my liege!

3490 Marisa: emot 27
  'Engagement.' He ought to need a license for words.

3491 Rex: emot 37
  You've folded the map into a very small square.

# After the teacups. Marisa picks something educational.

3492 Rex:
  Is the pier still going around, or is that me?

3493 Marisa:
  There was a wheel in the middle! It made it go faster!

3494 Rex: emot 57
  I know there was. I asked you to stop turning it. So did
  the man, through a megaphone.

3495 Marisa: emot 46
  I thought that you were cheering.

3496 Rex: emot 41
  Could the next one be slow? And perfectly level?

3497 Marisa: emot 54
  Number nine, then. 'Journey to the Heart,' by boat. It
  will be about the circulation of the blood.

3498 Rex: emot 42
  Are you sure? It's very pink.

3499 Marisa:
  So is the heart, Rex.

3500 Rex:
  And the boats are swans. Everyone's lining up in twos.
