# The ending with no partner. Rex's bedroom: nobody comes to mind.

5251 Rex: italic, emot 56
  The Lantern Dance is on Friday, and I am to ask somebody.
  It ought to be easy. I have eight friends, we have saved
  a city together, and I am on the most cordial terms with
  them all, so I need only pick out the

5252 Rex: italic
  one who is especially fond of me. There must be one. Sora
  said only last week that I was no trouble. And Autumn,
  who doesn't gush, has described me as 'around.' Well,
  something is sure to turn up.

5253:
  Friday February 14, 2014

# Class 2-B, on the day of the dance.

5254 Rex: italic
  Nothing has turned up.

5255 Rex: italic, emot 42
  I did go around them all, and they were very nice about
  it. Each of them had been so happy to think that I was
  going with one of the other seven.

5256 Rex: emot 44
  Good morning, everyone! I find that I'm free tonight, if
  any of you should need a prince for anything!

5257 Rex:
  ...

5258 Rex: italic, emot 57
  I have been put in charge of the coats.

# The roof. Rex works it out.

5259 Rex: italic
  Lunch. One can see ninety-four chimneys from up here.
  Yesterday it was ninety-three, so that's something.

5260 Rex: italic, emot 54
  Where did I go wrong? I'm sure I meant to get to know
  somebody. But when I look back, some of the things that
  I've said to people don't even sound like me.

5261 Rex: italic
  And it's always the same. Somebody asks me a question
  that matters, and the whole world stops. Two or three
  answers appear overhead, in boxes. I stand with my mouth
  ajar until one of them goes click.

5262 Rex: italic, emot 42
  I had always supposed that that was thinking.

5263 Rex:
  ...

5264 Rex: italic, emot 61
  But once it stopped for twenty minutes, and when it
  started again I could distinctly hear a sandwich.

# The gate, after school. Rex has words with the player.

5265 Rex: italic
  I'll try an experiment. I shall finish this thought,

5266 Rex: italic
  and listen. There! Click.

5267 Rex: italic, emot 59
  It's coming from straight ahead. Good heavens. There's an
  enormous face.

5268 Rex: emot 26
  Excuse me. Yes, you, behind the glass, with the finger.

5269 Rex:
  Have you been choosing my answers? Since September? Were
  you there in the washroom?

5270:
  ...

5271 Rex:
  It's no use holding still. I know all about that one. And
  you've just clicked again.

5272:
  ...

5273 Rex: emot 28
  Eight of them! Eight of the best people in the kingdom,
  and you only had to like one more than the rest! Were you
  trying to be fair? You have spread me over this school
  like one pat of butter on a whole loaf!

5274 Rex: emot 60, emot2 64
  I learned the polka for this. With a mop.

5275 Rex: emot 30, emot2 -1
  Well, you're dismissed. From now on I make my own
  decisions. Watch closely. I am going to turn around, with
  no help from anyone, and stride out through this-

5276 Rex: snd_hit
  OW! Who shut the gate?

5277 Rex:
  ...You're reinstated.

5278 Rex: emot 47
  I suppose that was you in the park, too, when I moved. I
  did wonder where I'd got it from. I can forgive a good
  deal for that one.

5279 Rex:
  Now go back to September, please, and have a favorite. I
  shan't remember this, so you must be ashamed for us both.
  You'll find me in bed, with the toast on. Go on. Click.

# The bad ending. Rex holds still.

5280 Rex: italic
  If I keep quite still, it can't be my fault.

5281 Rex: italic, snd_hit2
  If I keep quite still, somebody will come and-

5282 Autumn:
  ...

5283 Rex:
  ...

5284 Marisa:
  ...

5285 Glenn:
  The fire's out. That's good, right? Mars? You can get up
  now, buddy. ...Why isn't Sora running?

# The park, afterward.

5286 Autumn:
  Kept it. Somebody tell him I kept it.

5287 Glenn:
  Autumn, come back! You left Dolores in the snow!

5288 Sora:
  Mars is dead. It was very quick. I'm sorry, I have to say
  it out loud, or my hands will keep on trying.

5289 Glenn:
  Then let them try! You fixed ME! I'll pay, Sora, I'll pay
  you all of them, I'll go to the store right now!

5290 Marisa: emot 60
  There's no reading, Glenn, from either of them. I have
  never seen it say nothing before.

5291 Marisa:
  The houses are safe. It's over. Rex, you haven't breathed
  for a long time. You can move now.

5292 Rex:
  Has anybody said who won?

# The first day of term.

5293:
  The district was saved, and never knew it. We buried Mars
  on Saturday, in the pinafore that took him sixty hours.
  Kira came down from the north. She stood at the back,
  with his ribbon around her stiff hand.

5294:
  The splinter had burned away, so the tear could never be
  shut. At eight that night the bell rang as usual.

5295:
  Monday January 6, 2014

# Rex's bedroom.

5296 Rex:
  ...

5297 Rex: italic, emot 49
  I was awake before the alarms. I lay and listened to all
  six of them run down.

5298: snd_knock
  *knock* *knock*

5299 Rex:
  Come in. I'm dressed.

5300 Marisa:
  Good morning. Two things. One, it is the first day of
  term, and we are expected to go. Two...

5301 Rex:
  What's two?

5302 Marisa:
  ...

5303 Marisa: emot 60
  Your tie is crooked. Shall I...

5304 Rex: emot 60
  No. Leave it, please. He always did it at the gate.

# Class 2-B. Tara counts heads.

5305 Tara:
  ...

5306 Tara: emot 49
  You'll have heard. Mars died on New Year's night, in
  Heron Park. The office gave me something to read out, and
  I haven't lost it. I just don't want to. Sit still,
  please, while I count you.

5307 Tara: emot 60
  ...twenty-four, twenty-five. Twenty-five. That's... Yes.
  That's everybody. Excuse me.

5308:
  ...

5309 Rex: italic
  She was on time today. I suppose that there was nothing
  left to dread.

5310 Rex: italic, emot 60
  Nobody has taken the good window. There's a needle stuck
  in the edge of his desk, with wine-red thread in it. He
  must have wondered where he'd left it.

# Science. Glenn's song and Sora's ledger.

5311 Glenn:
  I wrote him a song. I thought it'd take me all week, and
  I'd have something to do. It took ten minutes.

5312 Sora:
  ...

5313 Rex:
  ...

5314 Glenn: emot 60
  It came out good, Rex. It scans and everything. I hate
  it. I want the bad ones back.

5315 Rex: emot 41
  I know. Sora, is that the ledger?

5316 Sora: emot 49
  I'm trying to close his page, and there's hardly anything
  on it. All those nights he knocked at my door, and he was
  always carrying somebody else.

5317 Rex:
  He told us that it didn't hurt.

5318 Sora: emot 60
  They all tell me that, and I look anyway. I asked him to
  open that hand in November. He said no, so nicely, and I
  went off and saw to some eyebrows.

5319 Rex:
  You couldn't have mended it.

5320 Sora:
  I don't know that. I only say things that I know, Rex,
  and I'm never going to be able to say that one.

5321 Glenn: emot 47
  Put the pen down, Sora. Leave his page open. I'll leave
  my window open too, tonight, and you don't have to say
  anything through it.

# The cafeteria.

5322 Zack:
  You eaten?

5323 Rex: emot 49
  I don't think I can, Zack.

5324 Zack: emot 49
  That's all right. Just sit by it. I made too much anyhow.
  I keep counting him in. He'd say he couldn't possibly,
  and then he'd have the corner piece.

5325 Rex:
  I had one of your oat squares left, that night. I found
  it in my coat this morning. It's gone gray.

5326 Zack: emot 41
  They don't keep. You didn't need it, then?

5327 Rex: emot 60
  No. I didn't do anything.

# The library. Marisa checks her figures.

5328 Rex:
  The librarian says that you've missed three classes. You
  were on that page at breakfast.

5329 Marisa: emot 49
  I'm checking my figures. She asked me for another way,
  Rex, and I said that I couldn't find one. If there is a
  mistake in here, I ought to know.

5330 Rex:
  And is there?

5331 Marisa: emot 60
  No. I've been through it forty times. I keep getting it
  right.

5332 Rex:
  Then come home tonight and sleep.

5333 Marisa:
  I can't. I get down the list as far as twenty, 'Rex is
  all right,' and I can't check it off.

5334 Rex: emot 49
  No. I should leave that one blank for a while.

# The music room. There is no such song now.

5335 Rex:
  ...

5336 Rex: italic
  His music is still on the stand, with the breaths marked
  in pencil. Somebody is humming. Oh, it's me.

5337 Ruby: emot 47
  That's pretty. It's sort of violet... Did you make it up?

5338 Rex: emot 42
  It's the Lantern Boy, Ruby. The lullaby. You played it
  for us, the day we met. It was his favorite.

5339 Ruby: emot 42
  I played a waltz. I'm sorry, I know all the lullabies,
  and there isn't a Lantern Boy. There were only ever the
  three heroes. Has it got words?

5340 Rex: emot 54
  Of course it has. Everybody knows them.
  'Lantern Boy fell on New Year's night,
  Cross as a cat and burning bright. They
  pulled out his pins, and they fed him on...'

5341 Ruby: emot 47
  Cake. Oh, I see. It's about Miguel.

5342 Ruby:
  That's kind, to make one up where he gets away, and
  somebody takes the pins out. I wish it had gone like
  that.

5343 Rex: emot 59
  It did go like that. It had. He was there, he'd been
  there for three hundred years, and all I had to do was
  send him. They'd both be...

5344 Ruby: emot 61
  Rex? You've gone all white. It's only a song.

# Class 2-B, after lessons. Karen has run out.

5345 Karen:
  Hi, Rex.

5346 Rex:
  Hello, Karen. ...Is that all?

5347 Karen: emot 60
  Yeah. I keep starting, and there isn't any more. Last
  night the noises came, and my brothers all looked at me
  to do the talking, and I couldn't. So they heard.

5348 Rex: emot 60
  I'm so sorry. Have you seen Autumn?

5349 Karen:
  She's outside the gate. She's been there since morning.
  She gets as far as the post, and then she stops.

5350 Karen: emot 41
  You should go, you're good at saying things. You look
  like you've thought of something.

5351 Rex: emot 49
  Yes. I have, now.

# The gate. Rex follows Autumn.

5352 Rex: italic
  There she goes, up the hill toward the Glasshouse. She
  walks crooked without the axe.

5353 Rex: italic
  There was a way. It was in a song that I've known all my
  life, and he sang it to me himself. One word would have
  stopped her. One more minute and I might have heard it,
  and he'd be grumbling at the slush.

5354 Rex: italic, emot 26
  She has a right to know. I've always said so, about the
  truth. I was so angry with my aunt.

# The Glasshouse. Rex does not tell her.

5355 Autumn:
  ...

5356 Autumn: emot 42, emot2 64
  Don't know which ones get water. He never said.

5357 Rex:
  The ferns, I think. Autumn, I have to tell you-

5358 Autumn:
  Keep leaving room on my left. In doors. On the tram.

5359 Autumn: emot 60
  Every Sunday for five years I sharpened her. Told myself
  it was for monsters. He used to come and sit on the step
  and watch, and bring buns.

5360 Rex: emot 60
  He asked you to. You only did what he asked.

5361 Autumn:
  He was twelve! I was twelve! Should've pushed him in the
  lake and told him not to be stupid!

5362 Autumn: emot 49
  He shut his eyes so I wouldn't have to see them. Being no
  trouble. Right to the end.

5363 Rex:
  I know. I saw.

5364 Autumn: emot 41, emot2 -1
  Going to ask you one thing. Only going to ask it once.

5365 Autumn:
  You know about time and all that. If I'd waited. If I'd
  been slower. Was there another way?

5366 Rex: italic, emot 49
  'They've all been caught, Rex.' She sat on my bed and
  held my hand. So this is how it looked from there.

5367 Rex: emot 55
  Give me your hand. No. There was no other way.

5368 Autumn:
  Swear.

5369 Rex:
  I swear. Marisa has been through it forty times. Nobody
  could have saved him, and every child on those streets
  woke up on Thursday because of you.

5370 Rex:
  So you can go to sleep tonight.

5371 Autumn:
  ...

5372 Autumn: emot 47
  Okay. Thanks, Rex. What were you going to tell me?

5373 Rex:
  Only that it's nearly eight.

5374 Autumn:
  Yeah. Go on ahead, I'll catch up. Want to finish his
  ferns first.

5375 Autumn: italic, emot 49
  Rotten liar. Hand was shaking the whole time. ...Let him
  think it worked. One of us ought to get some sleep.

# The end caption and the closing cards.

5376:
  The End

5377 Rex:
  Average Red Magic: 47
  Average Blue Magic: 51
  Weapon: None
  Techs: Frost (Blue), Homeward (Both)

5378 Marisa:
  Average Red Magic: 42
  Average Blue Magic: 55
  Weapon: None
  Techs: Scan (Blue), Frost (Blue)

5379 Mars:
  Average Red Magic: 202
  Average Blue Magic: 185
  Weapon: Sword
  Techs: Sear (Blue), Flourish (Red)

5380 Autumn:
  Average Red Magic: 191
  Average Blue Magic: 102
  Weapon: Battle axe
  Techs: Sear (Blue), Timber (Red)

5381 Karen:
  Average Red Magic: 146
  Average Blue Magic: 72
  Weapon: Knuckles
  Techs: Spark (Blue), Match Point (Red)

5382 Ruby:
  Average Red Magic: 94
  Average Blue Magic: 188
  Weapon: None
  Techs: Spark (Blue), Frost (Blue), Zephyr (Blue)

5383 Glenn:
  Average Red Magic: 142
  Average Blue Magic: 75
  Weapon: Lance
  Techs: Zephyr (Blue), Encore (Red)

5384 Sora:
  Average Red Magic: 37
  Average Blue Magic: 183
  Weapon: None
  Techs: Mend (Blue), Renew (Blue)

5385 Zack:
  Average Red Magic: 43
  Average Blue Magic: 41
  Weapon: None
  Techs: Sear (Blue)
