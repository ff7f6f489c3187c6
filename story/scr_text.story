# Prologue. Supper at Highmere, three years ago.

0:
  ...

1:
  ...

2:
  ...

3 Rex:
  There's one plum bun left, and I want it written down
  that I saw it first.

4 Sarah:
  I saw it at four o'clock, darling, when it was still
  dough. Elbows off the table.

5 Rex:
  Father, you're the King. Make a ruling.

6 Bernard:
  The Crown has heard both sides, and the Crown feels that
  it had better eat the evidence.

7 Rex:
  That's tyranny! We did it in history!

8 Sarah:
  House rules, then. We're all statues, and the last one to
  move gets the bun. No tickling, Bernard.

9 Rex:
  Does Marisa get to play? She's only visiting.

10 Bernard:
  Certainly. She has hardly moved since the soup, and I
  fear her greatly. I was a champion myself, you know. A
  pigeon once sat on me for-

11 Marisa:
  Excuse me, sir, but I think... Oh. You were speaking.

12 Rex:
  He always is. Why are you looking at the door?

13 Marisa:
  Never mind.

14 Rex:
  Who's that running, in boots? Mother? Ow! Why are you
  pushing us under the table?

15 Bernard:
  Because the game has started. Statues, both of you. Not a
  sound until I say who's won.

16 Captain:
  Stay in your chair, Your Majesty. You too, ma'am. Blake,
  the door. Nobody is coming, so don't ring.

17 Captain:
  You had a whole city that trusted you. You packed up your
  spoons and your paintings and your baby boy, and you left
  us in the dark.

18 William:
  Captain, put it down. You said that we'd only make him
  listen. You said it wasn't loaded.

19 Captain:
  He's had fourteen years to listen.

20:
  *BANG*

21 Sarah:
  Bernard!

22 Bernard:
  (Don't look at the table, love. Look at me.)

23 Sarah:
  (Hold still, my darlings, whatever you hear next. Hold
  still. You're winning.)

24 William:
  Captain, no! ...Not her too. She was only holding his
  hand. Under the table? Yes, all right, I'm looking.
  ...Nobody. There's nobody there.

25 Blake:
  Then move, William! The guards are on the stairs, and the
  Captain's already gone!

26:
  ...

27:
  ...

28:
  I was fourteen when my parents, the King and Queen of
  Orrery, were shot at supper. I was close enough to touch
  my mother's shoe. I held still.

29:
  The man who lifted the tablecloth looked straight at me,
  and at the girl gripping my sleeve. Then he let it fall.
  Nobody ever came to say who had won.

30:
  My aunt Helena took the crown. She told me that the
  killers had all been caught, and then she added six feet
  to the palace wall at Highmere.

31:
  I spent three years behind it with her stepdaughter
  Marisa, whom I had met twice before that night. We were
  called cousins, there being no word for people who have
  been under the same table.

32:
  Everyone was very kind, and nobody needed me for
  anything. So when I turned seventeen and was asked what I
  wanted, I said a school. A real one.

33:
  I picked Halcyon Bay, the old capital, where I was born.
  My aunt went rather gray. Then she wrote us a long
  letter, and told us to read it before anything else.

# September 2. Rex's bedroom at the Residence: the first morning.

34 Rex:
  Mm. Somebody's alarm clock is ringing. Poor fellow.

35: snd_knock
  *knock* *knock* *knock*

36 Marisa:
  Good morning, Rex. Two things. One, you have slept
  through six alarm clocks. Two, the kitchen is full of
  smoke, and I would like to hear your side of it.

37 Rex:
  I got up early to start the toast, as a surprise. But it
  kept jumping out before I was ready, so I put a book on
  top and came back to bed.

38 Marisa:
  That was my dictionary.

39 Rex: emot 46
  Ah. And is it... done?

40 Marisa: emot 32
  As far as the letter M. Here is your schedule for today.
  I have marked the stairs in red, and allowed four minutes
  before lunch for making friends.

41 Rex: emot 56
  What about Aunt Helena's letter? Weren't we meant to read
  that before anything else?

42 Marisa: emot 55
  It is as thick as a sandwich, so it will be about warm
  undershirts. I have it down for Sunday. Until then it's
  under the short leg of the kitchen table, where it is
  doing a great deal of good.

43 Rex: emot 43
  Then that's everything. No guards, no tutors, nobody
  tasting the jam. Marisa, we're going to school!

44 Marisa: emot 47
  Only if we catch the tram. Other foot, Rex.

# Outside the Residence: shutters and a street sign.

45 Marisa:
  Door locked, windows open, toaster in the garden. What
  are you staring at?

46 Rex:
  The shutters. Every house on the street has them, and
  they're solid steel. That one's been scratched all the
  way up to the gutter.

47 Marisa:
  It's a harbor town. The guidebook does say that the gulls
  can be a nuisance.

48 Rex:
  And that? 'VL 8 PM - 4 AM.' It's on every lamppost.

49 Marisa:
  Vehicle Loading. It's a parking rule, and you are not a
  vehicle. Walk.

50 Rex: emot 40
  Oh, look, here it comes, on its little rails! Do we tell
  it where we're going, or does it know?

# The school gate. A stranger fixes Rex's tie.

51 Rex:
  Larkspur Academy. Look at them all, just walking in.
  Nobody's even being announced. That boy is eating his
  breakfast out of a paper bag!

52 Marisa:
  You're in 2-B and I'm in 2-A. I have written to complain.
  Now, nobody is to know who you are, so let me hear it
  once more.

53 Rex: emot 55
  I'm Rex, from inland. My family is in government.

54 Marisa: emot 47
  Good. If anything happens, or if you only think that it
  might, I am one wall away. Knock twice. I sent for the
  plans, and it's a thin wall.

55 Rex: emot 44
  Go on. I can manage a gate.

56 Rex: italic
  She only looked back three times. We've hardly been a
  room apart since we were fourteen, so I'm proud of her.
  Now, all I have to do is be ordinary.

57 ???:
  Oh, no. No, I can't let that go indoors.

58 Rex: emot 61
  I beg your pardon?

59 ???:
  The tie. Chin up, please. Whoever did this was trying to
  moor a boat.

60 Rex: italic, emot 59
  Pink hair, a black ribbon, and an actual sword. She's the
  loveliest person I have ever seen, and she's got me by
  the neck.

61 Rex:
  I did it myself, for the first time. There was a diagram,
  but I think I had it upside down.

62 ???: Mars.emot 53
  How brave. And who are you, when you can breathe?

63 Rex: italic, emot 55
  This is it. Just as we rehearsed.

64 ???: Mars.emot 51
  Do take your time. I'm enjoying the lapels.

65 Rex: emot 46, emot2 62
  I'm Inland, from Rex. My family is the government.

66 Rex: italic
  In. IN government.

67 ???: Mars.emot 38
  Oh, don't suffer so, I knew from across the street.
  That's Highmere wool, and some poor soul went blind over
  those buttonholes. Also, there is a little gold crown on
  your blazer.

68 Rex: emot 45, emot2 -1
  I thought they all came with those.

69 Mars: emot 52
  I'm Mars, and I won't tell a soul, Your Highness. There.
  Now it's a tie.

70 Rex: italic
  A month of rehearsal, and I got as far as the gatepost.

71 Rex:
  Thank you. I can feel my ears again. May I ask what the
  sword is for?

72 Mars: emot 51
  Evenings.

73 Rex: emot 42
  I see. Is it a sort of hobby?

74 Mars:
  Oh, that's wicked. Nobody told us you were funny. Which
  class have they given you?

75 Rex: emot 44
  2-B. I'm to be there well before the bell, and slip in at
  the back without anyone noticing.

76: snd_bell
  *ding dong* *ding dong*

77 Mars: emot 53
  That bell? What a pity. It's my class too.

78 Rex: emot 61
  Shouldn't we run?

79 Mars:
  In these pleats? We shall arrive, Your Highness.

80 Rex:
  Could we arrive a bit faster?

# Class 2-B. Tara counts heads, and reads out too much.

81 Teacher:
  ...twenty-three, twenty-four. That's two short. One's the
  new boy, fine, but where's Mars? Who saw Mars last? I'm
  not joking, people. Did anybody see Mars get home last
  night?

82: snd_knock
  *knock* *knock*

83 Teacher: Tara.emot 28
  In! Get in here where I can count you!

84 Teacher: Tara.emot 33
  Twenty-six. Good. I like twenty-six. Now, being late to
  this room is my job, I've put years into it, and I won't
  be shown up by a pair of amateurs.

85 Mars:
  Entirely my fault, Miss Tara. I got home perfectly well,
  and then there was a tie in distress.

86 Rex:
  I'm very sorry. I'm Rex, from inland, and I'm so looking
  forward to seeing your city.

87 Teacher: Tara.emot 41
  So you are, I've got a note about you somewhere, under
  the coffee. Here. 'Rex, Prince of Orrery, future Warden
  of Halcyon Bay. On no account read this out to the
  class.' ...Oh.

88 Rex: italic, emot 45
  Well, that's that. Now they'll all stand up, and someone
  will try to curtsy and knock over a chair, and I'll say
  please don't, I'm just like anybody.

89 Rex: italic
  Nobody is standing up. A girl in the front row was
  smiling at me, and she's put it away.

90 Mars: emot 26
  (Chin up. Just as we did for the tie.)

91 Student 1:
  That's him? The baby they took away?

92 Student 2:
  My gran watched the trucks go. She says they even took
  the piano.

93 Student 1:
  Two pianos. No room for anybody off our street, though.
  My dad asked.

94 Rex: emot 59
  ...

95 Student 3:
  Bet he sleeps really well.

96 Tara: emot 33
  That'll do. He was in diapers at the time, and he's one
  of mine now. Anyone with more to say can come up to the
  board and say it in algebra.

97 Mars: emot 47
  Come and sit by me. I have the good window, and I'm told
  that I'm very distracting to glare past.

98 Rex: emot 60
  (Did I do something?)

99 Mars: emot 47
  (You? Not a thing. Mind that foot, it's on purpose.)

# The break after math. Autumn has one question.

100 Tara:
  ...and there's x, who was hiding behind the four all
  along. Take five minutes, everyone. I have to get my
  sleeve out of the pencil sharpener.

101:
  ...

102 Mars:
  You finished the whole sheet, with all those eyes on your
  neck. You even did the back.

103 Rex:
  I like math. It's the only one in the room that doesn't
  mind who my parents were.

104 Mars:
  Give them a week. I've been stared at in this school for
  a year, and it's very like living with a draft. One minds
  it dreadfully, and then one dresses for it, and then one
  dresses up for it.

105 Rex:
  I'll bear it in mind. Is there anyone I should be
  especially careful of?

106 Mars: emot 53
  Only one, and she's my oldest friend, and an absolute
  darling. You'll know her by the-

107 ???:
  Move or get moved. Want a look at him.

108 Mars: emot 26, Rex.emot 61
  Autumn. Put that down first.

109 Autumn:
  Dolores wants a look too. So. Palace. Thought you'd be
  taller.

110 Mars:
  His name is Rex, and he's had a trying morning, and you
  promised me that you'd wait until lunch.

111 Autumn:
  Yeah? Town's had a trying seventeen years.

112 Rex: italic, emot 59
  Dolores is a battle axe. She has leaned a battle axe on
  my desk, and the desk is bending.

113 Rex:
  How do you do. How do you both do.

114 Autumn:
  One question. How long you staying this time?

115 Rex: emot 41
  Until I graduate, I hope. I'm afraid I wasn't really
  consulted last time.

116 Autumn: emot 30
  Give you till tomorrow. Don't unpack.

117 Mars: emot 32
  ...

118 Rex: emot 42
  You did say 'darling'?

119 Mars:
  She once carried me home across the whole town, in sleet,
  and only dropped me twice. She has her reasons for
  disliking you. But they're hers, so I'm afraid I can't
  lend them out.

120 Rex: italic
  First a sword and now an axe, and the teacher didn't
  glance at either. The guidebook said that this town was
  known for its clocks.

121 Mars:
  Don't brood, it creases. Is that a schedule? Is it
  laminated? Let's see where you go next.

122 Rex: italic
  Marisa has put, 'Science. Do not lean on anything.'

123 Mars: emot 47
  Then I must give you up for a while. It's down the stairs
  and along the lower corridor.

124: snd_bell
  *ding dong* *ding dong*

125 Mars: emot 53
  And do keep close to the wall down there.

126 Rex: emot 56
  Why? Is it a local custom?

127 Mars: emot 38
  It's a local girl.

# The lower corridor. Karen runs Rex down.

128 Rex:
  It's perfectly empty. What's wrong with the middle?

129 ???:
  Sorry sorry sorry coming through, can't stop, these shoes
  don't, go left, no, my left!

130 Rex: emot 61
  Which way are you fac-

131 Rex: emot 59, snd_hit
  Oof!

132 ???:
  Oh no, I hit a new one! The old ones know to duck. Are
  you okay? That was my racket, on your arm, and the rest
  was me.

133 ???:
  I'm only running because I've got history, and I've been
  past that fire bucket three times now, so I thought if I
  went faster I might get out before it came around again.

134 Rex: italic, emot 42
  It's a straight corridor. I can see both ends from here.

135 Rex:
  Please don't worry. I have another arm.

136 ???:
  That's such a good attitude! Wait, you're the prince! I'm
  in your class, I'm behind the tall boy, I waved at you
  this morning, only nobody else did, so I turned it into a
  stretch.

137 Rex: emot 47
  I wish I'd seen it, I could have used a wave. And it's
  just Rex, please.

138 Karen: emot 38
  I'm Karen! Just Karen too, except at home, where I'm
  Karen-get-him-off-the-fridge, I've got four little
  brothers, it's not always the same one. Where are you
  going? I'll give you directions!

139 Rex: emot 46, emot2 62
  The science room. But really, there's no need-

140 Karen: emot 40
  Easy! You go up those stairs, then down them, because
  they're the wrong ones, then left where the soda machine
  used to be, and if it gets warm you're in the boiler
  room, so say hi to Gus.

141 Rex:
  Say hi to Gus. Yes.

142 Rex: emot 56, emot2 -1
  Only, the door behind you says 'Science.'

143 Karen: emot 45
  Oh, wow. So it does. They've never had it there before, I
  wonder if Gus knows.

144 Rex: emot 44
  I'm sure your way is more scenic.

145 Karen: emot 39
  You're nice! Everybody said you'd be awful, well, Autumn
  said. I'm going to tell people, I tell people everything.
  Put something cold on that arm! Bye!

146 Rex: italic, emot 46
  My map has history in the other direction. I'd call after
  her, but I expect she'll be around again.

# The science room. Glenn applies for a position, and Sora apologizes for him.

147 Rex: italic
  Every spare stool in the room has just had a bag put on
  it. The news got here before I did.

148 ???:
  Psst. Hey. Your Kingship. No, don't look around, act
  natural. Over here, by the skeleton.

149 Rex: italic, emot 56
  At this point I'd be grateful if it were the skeleton.

150 ???:
  Sit, sit! I've been saving you this stool since spring.
  Not you personally. It just kept being empty, and I had
  faith.

151 Rex: emot2 62
  Thank you. Why is it scorched?

152 ???: Glenn.emot 35
  Science, buddy. Now, I hear everybody hates you.

153 Rex: italic
  It's almost restful to have it said out loud.

154 Rex:
  That does seem to be the general feeling.

155 ???:
  So you've got an opening for a best friend.

156 Rex:
  I suppose I have. I've never filled it before. Is there
  usually an interview?

157 ???:
  I'll be brief. I'm loyal, I'm tall, and I have my own
  lance. I'm going to be a legend, see, and every legend
  needs a prince in it, to get rescued and say, 'Who was
  that remarkable man?'

158 Rex: emot 41, emot2 -1
  I could do that. But don't you mind it, too? Whatever it
  is that they all mind?

159 ???: Glenn.emot 55
  Nah. You were a baby. I did terrible stuff as a baby. I
  ate a stamp collection.

160 Rex: emot 47
  That's the kindest thing I've heard all day.

161 Rex:
  Very well. The position is yours.

162 ???: Glenn.emot 36
  Yes! You won't regret this for ages! I feel a song coming
  on. 'Oh Rex, oh Rex, my heart it wrecks, to see you there
  without your specs.' You'll have to get glasses. And then
  not wear them.

163 Rex: italic, emot 42
  I've been serenaded by the massed bands of the army, and
  I don't believe they were this pleased to see me.

164 Rex:
  There's one formality. I don't know your name.

165 ???:
  Seriously? You haven't heard it around town? Whispered at
  all? I've been whispering it.

166 Rex: emot 46
  We only came yesterday, and after that train we were both
  asleep by seven.

167 Glenn: emot 34
  Glenn. Two N's, for the echo. Stick with me, my liege,
  and I'll show you the ropes and where they're buried. A
  friend in need is worth two in the bush.

168 Glenn:
  Lesson one, looking relaxed. You stand like you're on a
  coin. Watch me. Elbow out, and lean.

169 Rex: emot 61, emot2 62
  I've been told not to. Glenn, that's the burner.

170 Glenn: emot 58
  Is that what that smell- Sleeve! Sleeve! Sleeve!

171 ???:
  Arm in the sink, Glenn. All the way, please. Now count to
  twenty, the way we always do.

172 Glenn: emot 60
  That was my guitar cuff.

173 ???: Sora.emot 47
  I'm so sorry about him. Whatever you've agreed to, you
  aren't bound by it, and if he's borrowed money I can
  usually get it back.

174 Glenn:
  I hadn't got to that! We're best friends!

175 Rex:
  It's true. There was an interview.

176 Rex: emot 61, emot2 -1
  Forgive me, I'm trying hard not to stare. Are those
  wings? One of them just moved.

177 Glenn: emot 35
  She's an Angel! It just happens sometimes, like twins.
  Her folks are regular pharmacists. They don't fly,
  though. The wings. We checked, off a shed.

178 Rex:
  ...

179 Glenn: emot 34
  We were five! And I went first, to show her how. That's
  how she learned to do ankles.

180 Sora: emot 37
  I'm Sora. I've lived next door to him all my life, so I'm
  going to be a doctor. It seemed a pity to waste the
  practice.

181 Glenn:
  She owes it all to me.

182 Rex: emot 44
  Rex. I'm very glad to meet you.

183 Sora: emot 56
  You shook hands with your left, Rex. What have you done
  to the other one?

184 Rex: emot 46
  Oh, nothing. I met Karen.

185 Rex: italic
  She's smiling at me very gently, and I have the feeling
  that I won't be allowed to get far.

186: snd_bell
  *ding dong* *ding dong*

187 Glenn: emot 36
  Goggles on, my liege! Today we make history! Or salt!

# After the experiment.

188 Rex:
  Was it supposed to climb out of the beaker?

189 Sora:
  No, and it isn't supposed to follow people. Glenn and I
  will mop. You go and get some lunch.

190 Rex: emot 56
  How does one get it? Is there a gong?

191 Glenn:
  Oh, buddy.

192 Glenn: emot 35
  Go to the cafeteria, find the big guy in the bandanna,
  and look helpless. Yeah! Exactly like that!

# The cafeteria. Zack feeds Rex, and Marisa finds him.

193 Rex:
  Good afternoon. A table for one, please, and I'm afraid I
  don't have a reservation.

194 Zack:
  Take a tray. I'm Zack. You eaten?

195 Rex:
  There was some toast, but it didn't survive. Before you
  go to any trouble, I ought to warn you that I'm the
  prince. People seem to like to know.

196 Zack:
  I heard. Sounds like a hungry kind of morning. That's
  fish stew, it's been on since six. That's bread, for
  going around the bowl after. And the egg's because you
  look like you could use an egg.

197 Rex:
  It smells wonderful. Will five hundred cover it?

198 Zack:
  It's three. Put that away, and pay me when you've got
  coins. Folks here aren't mean, you know. Mostly they're
  tired. Go on, now, while it's hot.

199 Rex:
  Thank you, Zack. Especially for the egg.

200 Rex: italic
  Now I only need somewhere to sit. It's remarkable how
  much of a bench one person can take up, if he tries.

201 Glenn:
  Rex! Buddy! Why are you eating stew standing up, by yourself, next to a trash can?

202 Rex: emot 46
  I'm used to receptions.

203 Sora: emot 41
  Oh, dear. Wouldn't anybody move over? I know who they all
  are, you know. They'll need me one day.

204 Glenn: emot 34
  Their loss! We dine on the roof. It's very exclusive,
  because of all the stairs.

205 Rex: emot 61
  I'd love to. Oh, no. What time is it? I was to report to
  someone at noon.

206 Sora: emot 56
  Would she have a green cardigan and a book? And be
  walking very fast, through people?

207 Rex: emot 45
  Does she look worried or cross?

208 Marisa:
  Twelve minutes, Rex. I have been to the office, the
  infirmary and the bottom of every staircase. I have had a
  man look in the pond.

209 Rex: emot 47
  I'm sorry. This is my cousin Marisa. Marisa, look, I made
  friends. It ran a little over.

210 Glenn:
  My lady. Glenn, best friend to the throne. Are you free
  this Saturday, or at all?

211 Sora: emot 46
  He asks everybody once, and he takes it very well. It's
  quickest just to answer.

212 Marisa: emot 54
  No, thank you.

213 Rex: emot 44
  They've invited us up to the roof.

214 Marisa: emot 26
  Does it have a railing?

215 Sora:
  A lovely tall one. They put it up for Glenn.

# Lunch on the roof.

216 Marisa:
  Oh, you can see the whole harbor. The guidebook says
  there are thirty-one clock towers, and there really are.
  But why are so many of the trees broken?

217 Sora:
  Well, they can't go indoors, poor things. That big tower
  by the park is the one we all listen for. But you'll know
  about that.

218 Glenn: emot 35
  Enough geography. I declare this lunch open. Who's not
  finishing their bread?

219 Marisa: emot 54
  Rex, why is your spoon in your left hand?

220 Rex: emot 46
  I thought it deserved a turn.

221 Sora: emot 53
  I've been wondering how long you'd keep that up. Finish
  your stew, and then we'll see the arm.

# Sora mends the bruise, Marisa scans, and everyone misunderstands everyone.

222 Glenn:
  Whoa. You can count the strings.

223 Marisa:
  I am quite calm. I left you alone for one morning.

224 Sora: emot 37
  It's only a deep bruise. Her backhand, I think. I can
  mend it now, if he'll stop being brave.

225 Marisa: emot 26
  Are you qualified? At home he has a physician with a
  medal, and before anyone touches him there is a form. I
  have one with me, as it happens.

226 Sora: emot 47
  Not in the least. But I did nine of these last week, and
  two collarbones, and a man who'd been sat on. You're
  welcome to watch, Marisa. You'll do it from over there,
  please, out of my light.

227 Marisa: emot 61
  I... Yes. Of course.

228 Sora:
  Thank you. Breathe out, Rex. It feels like warm tea going
  the wrong way, and then it's over.

229 Sora: emot 37, snd_heal
  Mend.

230 Marisa: emot 61
  It's gone. In one cast, right down to the bone. The
  physician takes an hour, and he hums.

231 Rex: emot 43
  It's better than the other one! Thank you. Is everyone
  here so good at magic?

232 Marisa: emot 33
  They can't be. Ordinary people read about fifty red, for
  muscle, and fifty blue, for spells. My Scan would tell
  me, but it's rude to scan a person unasked, so I am
  sitting here not doing it.

233 Glenn: emot 36
  You can see numbers on people? Do me! I'm asking! Tell me
  I'm a prodigy, I can take it!

234 Sora: emot 37
  You may scan us both. And while she's busy, Rex, that
  will be one pudding.

235 Rex: emot 56
  Is that the local currency?

236 Sora: emot 43
  It's mine. One for a bruise, three for a bone, caramel if
  they have it. It all goes in this ledger.

237 Glenn: emot 35
  Don't worry, she lets you run a tab.

238 Sora: emot 53
  You owe me four hundred and six, Glenn.

239 Glenn: emot 34
  So she can't afford to let me die, see?

240 Rex: emot 56
  Marisa? You've gone quiet. What does it say?

241 Marisa: emot 61
  Sora has 183 blue. Glenn has 142 red. Glenn! Nobody in
  the palace guard reads higher than ninety, and they train
  for it all day. What on earth do you people do after
  school?

242 Glenn: emot 35
  Ha! 'What do we do.' Good one. Now the prince!

243 Sora: emot 56
  Yes, may we? They say that the old kings could split a
  rock by frowning at it.

244 Rex: emot 46
  I'd hate to get anyone's hopes up.

245 Marisa:
  Red 47, blue 51, the same as always. I read 42 and 55,
  and we are both perfectly normal. We can each do a small
  Frost. It's useful for drinks.

246 Glenn: emot 61
  Wow. That's the most average thing I ever heard. That's
  practically a power.

247 Rex: emot 37
  I was trained to open bridges. If you have a bridge, I'm
  very good.

248 Glenn:
  Well, with numbers like that, you two go straight home
  tonight, okay? I only just got a best friend, and I want
  to get some wear out of him.

249 Marisa: emot 54
  We intend to. I did notice that all the clubs finish by
  five. It seems very slack.

250 Glenn: emot 55
  Well, sure, on account of the VL. Hang on. They did tell
  you about the VL?

251 Marisa:
  It's on every lamppost, Glenn. We are quite capable of
  understanding a sign.

252 Rex:
  Is it strictly enforced?

253 Glenn:
  'Enforced!' Oh, I'm keeping you.

254 Glenn: emot 45
  Seriously, though. My uncle was ten minutes over, once,
  just unloading some melons. They found his van in the
  harbor. Most of it.

255 Marisa: italic
  For a parking offense! I shall write to the council.

256: snd_bell
  *ding dong* *ding dong*

257 Rex: emot 44
  That's music, for me. Don't look like that, Marisa. I've
  been run over, fed and mended, and it's only one o'clock.
  I haven't had such a day in years.

# The stairs. Mars needs a page turner.

258 Rex: italic
  Music turns out to be a free period, because the teacher
  has moved inland. So have art and geography.

259 Mars:
  There you are, and in one piece. Are you busy? I need
  somebody to turn pages and admire me.

260 Rex: emot 44
  I've had lessons in both.

261 Mars:
  Then come up to the music room. It's always empty at this
  hour, apart from the ghost.

262 Rex: emot 61
  Apart from the what?

# The music room. Someone slips out.

263 Mars:
  Every day it's the same. One hears the piano from the
  stairs, played quite beautifully. One opens the door, and
  there you are. Nobody.

264 Rex: emot 42
  The stool's still warm. And your ghost has left a
  sketchbook on the lid.

265 Mars: emot 47
  She's a shy one. I've been trying to say hello since
  April.

266 Mars:
  (Don't look now, but the curtain is wearing shoes.)

267 Rex: emot 56
  (Should we introduce ourselves to it?)

268 Mars:
  (Duck behind the piano. Let her have the door.)

269 Rex: italic
  Horns. Curling red horns, and little bat wings, and a
  tail, all tiptoeing past in an enormous sweater. She's
  bumped into a music stand. She has just told it that
  she's sorry.

270 Mars:
  (And there she goes.)

271 Rex:
  Was that a Demon? I've only seen them in storybooks, and
  they were generally eating somebody.

272 Mars: emot 47
  That was Ruby. She was born with horns as I was with
  cheekbones, and the storybooks are very unfair. Well, we
  have the room. Sing 'The Lantern Boy' with me? I never
  have anyone for the low part.

273 Rex: italic, emot 41
  The old lullaby. Everybody knows it. My mother used to
  sing it, and I haven't heard it since.

# Rex listens.

275 Rex: emot 47
  Would you mind very much if I just listened? It's been a
  while, and I'm not sure of my voice.

276 Mars: emot 47
  Not at all. An audience is the next best thing, and it's
  so much less likely to go flat.

277 Mars: emot 52
  Sit there, where the light is good for me.

278 Mars:
  ...till you wake. There. You listen very nicely, Your
  Highness. Most people only wait. Oh, dear. I'll just look
  out of the window for a moment, shall I?

# Rex sings.

279 Rex: emot 44
  I'll try. I should say that I've only ever sung the
  anthem, and there was always a cannon to cover me.

280 Mars: emot 40
  You will? Oh, you treasure! Nobody ever says yes. Start
  wherever you like, and I'll find you.

281 Rex:
  Lantern Boy fell on... Sorry. Was that a note?

282 Rex: italic
  And then she comes in above me, and bends the whole tune
  until my note turns out to have been right.

283 Mars: emot 38
  Don't stop to look pleased! From the top!

284 Mars:
  Three times through, and the last was very nearly music.
  You breathe like a man carrying a sofa, and I haven't
  enjoyed anything so much all year.

285 Rex: emot 50
  I'd forgotten that I liked it.

# Rex calls it a song for babies, and something answers.

286 Rex: emot 46
  Isn't that a song for babies? All that about cake. It's a
  little silly, at our age.

287 Mars: emot 27, emot2 63
  ...

288 Mars: emot 28
  Who asked you, you stuck-up little snot?

289 Rex: italic, emot 59
  That didn't even sound like her. And the room has gone as
  hot as an oven.

290 Rex:
  Mars, the music. In your hand. It's smoking.

291 Mars: emot 27
  Good. It's only for babies.

292 Rex: emot 61
  It's really on fire! Hold it out. Frost!

293 Mars:
  ...

294 Rex: emot 45
  There, it's only damp now. Did it burn you? You didn't
  even let go.

295 Mars:
  ...

296 Rex:
  Please say something. That was rude of me, and the stupid
  part is that I didn't mean it.

297 Mars:
  ...

298 Rex: emot 60
  My mother used to sing it, and I haven't heard it since
  she died. I was afraid that I wouldn't get to the end. It
  seemed easier to be too old for it.

299 Mars:
  What did I just call you?

300 Rex: emot 41
  A snot. A stuck-up little one.

301 Mars: emot 61, emot2 -1
  Good heavens. I don't even use that word.

302 Rex:
  It was very well projected.

303 Mars: emot 60
  I do apologize. It simply came up, like a hiccup. My
  sister sang me that song when I was small and couldn't
  sleep, and I seem to be a good deal touchier about it
  than I knew.

304 Rex: italic, emot 42
  There are five fingerprints burned right through the
  page. She's folding it so that they don't show.

305 Rex: emot 47
  I'm sorry too. Would you sing it anyway?

306 Mars: emot 41
  In a moment. Open a window first, would you?

307 Mars:
  ...till you wake. Hm. A little singed at the top.

308 Rex: emot 47
  It isn't silly at all.

309 Mars: emot 47
  No. But thank you for staying to find out.

310 Mars:
  You needn't mention the page to Autumn. She fusses.

311 Rex: emot 42
  Autumn does? With the axe?

312 Mars: emot 51
  That's what she fusses with.

# Ruby comes back for her sketchbook.

313 Mars: emot 61
  Softly, Your Highness. I believe we're being haunted.

314 Ruby:
  Sorry. I left my sketchbook. I was going to wait in the
  broom closet until you'd gone, but then there was the
  song, and I forgot to stay in...

315 Rex: italic, emot 61
  Close up, her skin is lavender. She's holding her own
  tail, so that it won't be in anyone's way.

316 Mars: emot 47
  It's quite safe, and so are you. I'm Mars, and this is
  Rex, who has been guarding it.

317 Rex: emot 46
  It was lying open, I'm afraid, and I saw a rabbit packing
  a suitcase. It's none of my business, but I'd very much
  like to know what happens to him.

318 Ruby: emot 61
  Oh. Nobody's ever... He gets a boat. It's only a small
  one. It's on the next page.

319 Mars:
  Then we must certainly see the boat.

320 Rex:
  ...and that's the last page. These are wonderful. I drew
  a horse once, and my tutor said what a sturdy table.

321 Mars:
  Turn back to the sea. I want a skirt in that exact blue,
  with the little waves for a hem.

322 Ruby:
  The sea's wrong. It needs more green.

323 Mars: emot 52
  Oh, you're too modest. It's perfect as it is.

324 Ruby:
  No. It needs more green.

325 Rex:
  Who's this little one in the corner, with the tail? She's
  always watching the others play.

326 Mars:
  So she is. She's even behind the lighthouse.

327 Ruby: emot 45
  That's nobody. That's just where I test the red. Please,
  I'd better have it back, if I can just reach-

328 Rex: emot 59
  Ah! Horns!

329 Ruby: emot 60
  I'll step back. I leaned in too fast. They look sharper
  when they're close. I do know that...

330 Mars: emot 26
  No harm done, Ruby. He's only knocked over a stool.

331 Rex: emot 45
  I didn't mean to jump.

332 Ruby:
  It's all right. Everyone does, and you did it quite
  quietly. Would you like me to go?

333 Rex: italic, emot 60
  She asks it so politely. I've had one morning of people
  edging away from me, and I'm worn out. She must have had
  it all her life.

# Rex asks her to stay.

335 Rex: emot 47
  Please stay. I jumped because I'm a person who jumps.
  I've been making rooms go quiet all day myself, and this
  is the first one that I've liked.

336 Ruby: emot 47
  Oh. Then... I'll stay a bit. I'll help the stool up.

# Rex admits that she startled him.

337 Rex: emot 41
  Well, you did startle me. They are rather pointed.

338 Ruby: emot 60
  Yes. I tried a hat once. It was worse.

339 Mars: emot 27
  His Highness has led a sheltered life, Ruby. He was very
  nearly killed this morning by a tie.

340 Rex: emot 45
  It's true, and that was a clumsy thing to say. I'm sorry.
  Don't go on my account.

# Ruby plays the Lantern Boy.

341 Ruby: emot 42
  That song, before. It's meant to have a piano under it.
  Low down and dark blue, like somebody still up,
  downstairs. It sounded cold without one.

342 Mars: emot 53
  It did. If only this room had a ghost who played.

343 Ruby:
  ...

344 Ruby:
  I could try. You'd both have to stand behind me. I can't
  do it if there are faces.

345 Rex: emot 44
  We'll be furniture. Whenever you're ready.

346 Mars: emot 52
  Lantern Boy fell on New Year's night,

347 Ruby: emot 47
  Cross as a cat and burning bright...

348 Mars:
  They pulled out his pins and they fed him on cake,

349 Mars:
  And he'll sit up with the dark till you wake.

350 Rex: emot 56
  I've known that all my life, and I never once thought to
  ask. What pins? Why does he have pins in him? It's an odd
  thing to sing to a child.

351 Ruby: emot 56
  Nobody knows. There were the three heroes, and after the
  war he came and was the fire in their lantern. That's all
  it says. I've tried to draw him, but I do him orange, and
  it's always wrong.

352 Mars: Rex.emot 52
  He's my favorite, whatever color he is. And the furniture
  was humming, Your Highness. I saw its tie move.

353 Rex:
  It was the piano. It gets in under one's guard.

354 Mars:
  Doesn't it? Ruby, I have waited years for somebody who
  breathes when I do, and all this time you were behind a
  curtain. Will you come back tomorrow?

355 Ruby: emot 61
  Tomorrow? On purpose? With you in the room?

356 Rex: italic, emot 61
  Her chin has started to wobble. What have we done?

357 Rex:
  Only if you'd like to, of course.

358 Ruby: emot 60, emot2 64
  I would. I'm not sad, it just comes out of the same
  place. People do let me come to things, sometimes.
  I've just never been asked back.

359 Mars:
  Then people have no taste. Here, take my handkerchief.
  No, use it properly, it washes.

360 Ruby:
  It's such a nice yellow...

361: snd_bell
  *ding dong* *ding dong*

362 Mars: emot 45
  Keep it, I've another in this pocket some- Ah!

363 Mars: emot 52
  ...Pincushion.

364 Ruby: emot2 -1
  There's a needle in your thumb. It's in quite far.

365 Mars:
  So there is. I wondered where I'd left it.

366 Rex: emot 61
  Doesn't that hurt? You went white for a second.

367 Mars: emot 50
  Not a bit. It's only a little thing I say, and then I'm
  perfectly comfortable. Everyone should have one.

368 Rex: emot 42
  I generally say 'ow.'

369 Ruby: emot 46
  I say sorry. To the needle...

370 Rex:
  That was the bell, wasn't it? I'm late again.

371 Mars: emot 47
  Then quickly, to business. Tomorrow at the same hour,
  and every day after until one of us is famous. Ruby 
  plays, I sing, and His Highness may carry things. 

372 Ruby:
  Should I still hide first? Or just be here?

373 Rex: emot 44
  Just be here, I think. It'll save time.

374 Rex:
  And I still want to know where that rabbit sails to.

375 Ruby: emot 44
  Out to look at the stars. That's why it isn't finished. I
  don't know how they go.

376 Ruby:
  I've only seen them in stripes. Through the shutters.

377 Rex: emot 56
  Are your parents very strict?

378 Mars: emot 38
  Isn't he dreadful, Ruby? He's been doing it all day, with
  a perfectly straight face.

379 Rex: emot 42
  Doing what?

380 Mars: emot 53
  Marvelous. Never let them cure you. Now run along to
  civics, I have a thumb to rinse. And if you can possibly
  manage it, sit near the door.

381 Rex: emot 44
  Goodbye, Ruby. Thank you for the music.

382 Ruby: emot 47
  Goodbye. ...Goodbye, curtain.

# Civics. The only free seat is next to Autumn.

383 Autumn:
  ...

384 Rex:
  Excuse me. I'm sorry to trouble you, but it's the last
  seat in the room. Is it taken?

385 Autumn:
  Dolores is sitting there.

386 Autumn:
  ...Fine. Floor, girl. Won't be for long.

387 Rex: emot 47
  Please thank her for me.

388 Autumn: emot 27
  Don't talk. Don't breathe fancy.

389 Karen:
  Rex! I found history! It was over, but I found it. Hi,
  Autumn! Hi, Dolores! Is this civics? Oh good, I've got
  civics.

390 Karen:
  And you two are sitting together, that's so nice, because
  at lunch Autumn said she wouldn't sit next to you if you
  were the last lifeboat on a ship made of bees, and now
  look!

391 Karen:
  She said lots, actually, she talked about you the whole
  time, I hardly got a word in. Me! She bent a fork.

392 Karen:
  Was that private? You've got your private face on.

393 Autumn: emot2 63
  Karen. Inhale.

394 Rex: italic, emot 45
  I was advised to sit near the door. I can just make it
  out from here, very small and far away.

395 Teacher:
  Pairs, please. Interview your partner on the topic 'My
  Town and Me.' One page, by the bell. You three at the
  back, sort yourselves out.

396 Autumn: emot 30
  Good. Got some questions for you, Palace.

397 Rex: emot 41
  I thought I wasn't to talk.

398 Autumn: emot 29
  Changed my mind. Unless you're scared.

399 Karen:
  Or you could have me! I'm really easy to interview, you
  don't have to ask anything, you just sort of start me,
  and I know tons about my town, I've been to parts of it
  that nobody meant to build.

400 Karen:
  Only if you want. I usually get the teacher.

401 Autumn: emot 27
  Well? Pick.

402 Rex: italic, emot 42
  One of them would be glad to have me. The other might
  tell me what everybody is so angry about.

# Rex picks Autumn.

404 Rex: emot 26
  I am scared, a bit. Ask them anyway. I'm sorry, Karen, I
  think I'd better hear this.

405 Karen: emot 45
  No, that's fine! That's totally fine, I'd pick her too.
  And the teacher's only up to my third brother, he'll want
  to know how it comes out.

406 Autumn: emot 44
  Huh. Had you down for a runner.

407 Rex:
  I did consider it. You're between me and the door.

408 Autumn:
  Honest, too. Won't help.

409 Rex:
  No, I didn't suppose it would.

# Rex picks Karen, who goes to get a pen.

410 Rex: emot 44
  I'd like to hear about Karen, if it's all the same.

411 Karen: emot 40
  Me? First? Nobody picks me first unless it's tennis!
  Okay, wait, this needs my good pen, it's in my locker,
  which is right outside the door, you can see it from
  here, I'll be five seconds!

412 Autumn:
  Quarter of an hour. Just saw her go by. Outside.

413 Rex: emot 45
  She did look happy, though.

414 Autumn:
  Saw something hard coming and ran. Family habit. Well,
  she's gone. Turn your chair around.

415 Rex:
  Yes. I thought it might come to this.

# The interview. Autumn takes his ignorance for mockery.

416 Autumn: emot 30
  First question. How many bedrooms in the palace?

417 Rex: emot 54
  Ninety, I think. Is that on the worksheet?

418 Autumn: emot 27
  Is now. What do you do nights, up there?

419 Rex: emot 37
  Read, mostly. In summer, if it was fine, we'd stroll
  around the grounds at ten or eleven, with a cup of cocoa,
  and listen to the owls.

420 Autumn: emot 32
  Owls. He listens to owls.

421 Rex: emot 41
  They weren't especially good ones.

422 Autumn:
  Quit being polite at me. Next one. See this jacket? Know
  what it is?

423 Rex:
  It's too big for you, so I think it's someone else's.

424 Rex: emot 56
  'Night Watch.' Is that a sort of police?

425 Autumn: emot 28
  A sort of- They wrote to you people! Every month! Asked
  for men! Asked for boots! Asked for one lousy doctor!

426 Rex:
  I never saw any letters. I'm sorry, I wasn't shown
  things. Who needed the doctor?

427 Autumn: emot 27
  Don't.

428 Rex: emot 26
  I'm really asking. Nearly everyone in this town is
  furious with me, and they don't seem like people who
  would be furious for nothing. I'd like to be properly
  sorry, but I need to know what for.

429 Autumn: emot 33
  All right. Why'd your family leave?

430 Rex:
  For my health. I was a delicate baby, and the sea air
  didn't agree with me.

431 Autumn: emot 27
  Say that again.

432 Rex: emot 42
  The damp was bad for me. It's what I was always told.

433 Autumn: emot 33
  Look at me. You've seen the shutters. Seen the signs.
  What do you think they're for?

434 Rex: emot 41
  Gulls, I understand. And parking.

435 Autumn: emot 32
  ...Almost had me. That face. For a second there, really
  thought you didn't know.

436 Rex: emot 45
  But I don't.

437 Autumn: emot 28
  Everybody knows! Three-year-olds know! Got kids in this
  class with an empty chair at supper, and you turn up in
  your shiny shoes doing jokes about gulls!

438 Autumn:
  Been at it all day, I heard. 'What's the sword for.' Mars
  thinks you're a scream.

439 Rex: emot 60
  Autumn, I promise that I'm not making fun of you. If
  you'd only tell me what I've said-

440 Autumn: emot 27
  Interview's over. Putting 'jerk.'

441 Autumn:
  Got to fill a page. Putting it big.

442 Rex: emot 41
  I haven't asked you anything yet. What shall I write, for
  your town and you?

443 Autumn: emot 32
  Write 'stayed.'

444 Autumn: emot 27
  And Palace. Joke all you want. Be home by eight.

445: snd_bell
  *ding dong* *ding dong*

446 Rex: italic, emot 42
  That's the first thing she has said to me that didn't
  sound like a threat, and it's the one I like least.

447 Rex:
  Why? What happens at eight?

448 Autumn: emot 28
  Unbelievable! Come on, Dolores!

# The gate, after school.

449 Rex: italic
  Five o'clock, and the whole school has drained out of the
  gate like bathwater. Nobody even stops to chat.

450 Marisa:
  Two minutes early, and no new bruises. I'm almost
  suspicious. How was the afternoon?

451 Rex:
  I have it in writing that I'm a jerk.

452 Marisa: emot 27
  From whom? Spell the name.

453 Rex:
  I'd rather not go home just yet, if it's all the same. Is
  there any tea on the schedule?

454 Marisa: emot 47
  Turn it over. 'Five fifteen, if it went badly.' I have
  already found a place.

# The Second Hand. The cousins compare days over a plum bun.

455 Marisa:
  ...so the one with the axe told you to be home by eight,
  and gave no reason. I can't think in this cafe, Rex. It
  has two hundred clocks, and no two of them agree.

456 Rex: emot 56
  You've had two hours of my day, and taken notes. You
  haven't said a word about yours.

457 Marisa: emot 55
  Satisfactory. Once they knew whose cousin I was, nobody
  spoke to me, so I got a great deal done. One girl did ask
  if the chair next to mine was free. I said yes, and she
  carried it away.

458 Rex: emot 47
  Oh, Marisa. You could have knocked on the wall.

459 Marisa: emot 61
  The wall is for your use. Ah, here's the house special at
  last. I didn't ask what it... Oh, no. It's a plum bun.

460 Rex: emot 60
  ...

461 Marisa: emot 45
  It wasn't in the guidebook. I would never have... I'll
  send it back. I'll have it taken out of the building.

462 Rex:
  No, leave it. It hasn't done anything. It smells just the
  same, that's all.

463 Marisa: emot 47
  We can go back to Highmere, you know. Nobody would think
  less of you. There's a train at ten past nine tomorrow,
  which I happen to have memorized.

464 Rex: emot 54
  Do you know what I did there, the whole of last year? I
  opened one bridge. It was already open. They closed it
  for the morning so that I could, and there was a line of
  people waiting to get to work.

465 Marisa:
  You did it very nicely.

466 Marisa: emot 26
  And you were safe. Here they hate you, and carry axes.

467 Rex:
  They hate me about something, though. There's something
  wrong with this town, and in three years I'm to be its
  Warden. If I could only find out what it is, I might be
  of some use to somebody.

468 Marisa:
  I don't need you to be of use. Useful people get put at
  the front of things. I need you to be there at the end of
  the day, so that I can check you off.

469 Rex: emot 61
  Am I really on the list?

470 Marisa: emot 33
  One, Rex is awake. Two, Rex has eaten something that was
  not on fire. Three to nineteen vary by season. Twenty,
  Rex is all right. I have done it every night for three
  years. I cannot sleep until it's checked.

471 Marisa:
  It's merely a system. You needn't look at me like that.

472 Rex: emot 47
  Who checks whether you're all right?

473 Marisa:
  That would be twenty-one. There isn't room on the page.

474 Rex: emot 44
  Then have half of this. I don't believe either of us ever
  moved, so we had better call it a draw.

475 Marisa: emot 47
  ...You've given me the bigger half. Thank you.

476 Marisa:
  It's a good bun. I had forgotten that I... Why is the
  owner putting the chairs on the tables?

477 Rex: emot 61
  He says there's no charge if we go now. He's got his hat
  on, and his hands are shaking.

478 Marisa:
  At half past seven? Poor man, it must be all those
  clocks. Bring your half, and we'll walk.

# Heron Park at sunset. They linger.

479 Rex:
  Look at this. A whole lake and a whole sunset, and not
  one other person. If I lived here, I'd come every
  evening. Oh! I do live here.

480 Marisa:
  Heron Park is a shortcut, Rex. If we don't stop, we will
  be home at six minutes to eight. I don't take orders from
  people with axes, but I do like a margin.

481 Rex: emot 37
  I know. But listen. There are no footsteps behind us.
  Nobody's going to cough and say that it's getting chilly,
  sir. Marisa, when were you last out of doors with no one
  watching you?

482 Marisa: emot 61
  ...

483 Marisa:
  I was thirteen. I went to the library the long way, and I
  ate a pear.

484 Rex: emot 44
  There's a bench just there, with nobody under it checking
  for bombs. What does the schedule say?

485 Marisa: emot 53
  It says, 'Walk home.' But it is in pencil.

486 Rex:
  Marisa, you anarchist.

487 Marisa:
  Five minutes. I am going to throw a stone in that lake,
  and I don't want it discussed.

488 Marisa: emot 38
  Oh! It bounced! Did you see? Find me another flat one!

# The bell strikes eight.

489 Marisa:
  ...

490 Rex:
  Six skips. That's the record. When did it get so dark?

491 Marisa:
  I don't know. I haven't looked at my watch once, isn't
  that odd? Oh, hush, there's the big bell. Count.

492 Rex:
  ...

493 Marisa:
  ...

494 Rex: italic, emot 42
  Seven. Eight. And under it a long steel rattle, running
  up the hill from street to street. Every shutter in the
  city is coming down at once.

495 Marisa: emot 54
  That is a great deal of trouble to take over gulls.

496 Rex:
  Perhaps we should be getting along. Look, there's one of
  those signs here, too, by the bench.

497 Marisa:
  Yes, I told you. Vehicle Loading, eight until four.

498 Rex: emot 41
  Marisa, this is a footpath. How would a vehicle get in?

499 Marisa:
  ...

500 Marisa: emot 45
  I think that I would like to go home now, please.
