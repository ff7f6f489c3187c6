1001 Marisa:
  We'll be there at half past seven, with a flashlight.

1002 Marisa: emot 42
  (Rex, you have just bet that form on something you heard
  in your sleep. You do know how it's done?)

1003 Rex: italic, emot 45
  Say it and mean it. How hard can meaning it be?

# The classroom after school. Karen finds Rex practicing, and offers to fill his afternoon.

1004 Rex:
  (Homeward. Homeward. Go on, please. Homeward.)

1005 Karen:
  Are you whispering to your eraser?

1006 Karen:
  It's fine if you are, I talk to my racket, only school
  ended ages ago and everyone's gone, and I'd be gone too,
  except that I left and the corridor brought me back again.

1007 Rex: emot 58
  I was rehearsing. I have a sort of exam tonight, and about
  four hours to sit here and dread it in.

1008 Karen: emot 40
  Don't sit! I sat before a final once and thought so
  hard about my elbow that I forgot how it bent. Come to
  Token Palace with me! It's an arcade, but it's got Palace
  in the name, so you'd feel at home.

1009 Rex: italic
  It's that or go on losing to the eraser.

# He would love to.

1011 Rex: emot 43
  I'd love to. I've never been inside an arcade.

1012 Karen:
  Never? Not even to get out of the rain? Oh, and I get to
  be there when you see the carpet!

# He asks if he has to.

1013 Rex: emot 32
  Do I have to?

1014 Karen: emot 60
  Oh. No, of course you don't. People are mostly busy, it's
  a busy time of year. So was the summer.

1015 Rex: emot 61
  Karen, wait.

1016 Rex: emot 47
  That was rude of me. I'm frightened about tonight, and you
  happened to be nearest. I would like to come, if I'm still
  asked.

1017 Karen: emot 44
  Sure you are. I'll try and keep it down.

1018 Rex: italic
  She had that smile ready. She's needed it before.

# He can spare an hour.

1019 Rex:
  I could manage an hour.

1020 Karen:
  Is that an hour of being there, or does it count finding
  it? Because those are really different.

1021 Rex: italic, emot 42
  Finding it? I can see the sign from this window.

1022 Rex: emot 37
  Let's say an hour of being there.

1023 Karen: emot 39
  Oh, good, that's the whole afternoon.

# All three answers lead to the door.

1024 Karen: emot 38
  Get your bag, then! I know a shortcut, I found it last
  week when I was looking for Geography.

1025 Rex: emot 41
  Karen, that's the supply closet.

1026 Karen:
  ...

1027 Rex: emot 47
  Suppose I go in front, and you tell me about it.

# Token Palace. Karen is at war with the claw machine.

1028 Karen:
  So that's the racing ones, and that's the dancing one, and
  that one I played for a month before I found out it's a
  fridge. Did you get tokens?

1029 Rex:
  I gave the machine a banknote, and it seems very grateful.
  Does it usually go on this long?

1030 Karen:
  Which banknote?

1031 Rex: emot 58
  The purple one, with my grandfather on it.

1032 Karen: emot 40
  They come in purple? Okay, hold your bag under it, no, the
  whole bag, take the books out, this happened to my uncle
  with a soup machine, only you can't really put soup in a
  bag, well, you can, but not for long.

1033 Rex:
  It's stopped, and now I can't lift my bag. What does one
  spend them on?

1034 Karen:
  Him. In the claw machine, right at the back, under the
  pineapple with the sunglasses. The duck.

1035 Rex:
  He looks rather unwell.

1036 Karen:
  That's because he glows in the dark. I've won three
  already, it took me all summer.

1037 Rex: emot 56
  I don't wish to pry, but how many luminous ducks does one
  person need?

1038 Karen: emot 45
  I've got four brothers. So the three are hidden in the
  rice jar until I get the last one, because if you bring
  three of anything into our house it's like dropping a
  sandwich at the harbor.

1039 Rex:
  Then please, have some of my grandfather.

1040 Karen: emot 28
  Right! Left a bit, left, other left, down, you've got him,
  you've got him by the head- oh, you coward!

1041 Rex: emot 54
  It let go on purpose.

1042 Karen:
  Thank you! Mom says I'm imagining it, but I've seen it
  look at me first.

1043 Rex:
  The motor hummed lower for that girl before us, and she
  won. I think it only grips properly once in so many turns.
  If we count them, we'll know when.

1044 Karen: emot 56
  You can beat it with math? Like school math? Does our
  teacher know it does that?

1045 Rex: emot 30
  I had three years indoors with a very good tutor. You
  play, and I'll listen to the motor.

1046 Karen: emot 39
  Okay! I'll be totally silent. You won't know I'm here. I
  was a rock in a school play once.

1047 Karen:
  It was a speaking part by the end.

1048 Rex: emot 37
  That's one.

# Many turns later. Karen hears herself, and explains why she talks.

1049 Karen:
  -so it turned out it wasn't even our cat, we'd just been
  feeding somebody else's for six years, and he had a whole
  other name, and it was Gerald, and we'd been calling him
  Princess, no offense-

1050 Rex:
  Sorry, was that a low hum? I couldn't quite hear.

1051 Karen: emot 45
  Oh. I said I'd be quiet, didn't I? And that man's moved to
  a different machine. Rex, do I talk too much? You can say.

1052 Rex: italic, emot 54
  It's the first time all day that she's stopped and waited
  for the answer.

# A little, and he does not mind.

1054 Rex: emot 47
  A little. I don't mind it.

1055 Karen: emot 60
  ...

1056 Karen: emot 44
  No, that's good, that's honest. Most people say 'of course
  not' while they're backing out of the room.

1057 Rex:
  I couldn't back out of the room. My bag weighs as much as
  a calf.

1058 Karen:
  Would you if it wasn't?

1059 Rex: emot 37
  Before I've heard how it ends with Gerald? No.

1060 Karen: emot 38
  He's got a third family! We all meet up on his birthday!

# He likes listening.

1061 Rex: emot 37
  I like listening to you.

1062 Rex: emot 47
  At Highmere people stopped talking when I came in. They
  meant it respectfully. You could hear a spoon being put
  down three rooms away.

1063 Karen: emot 50
  Oh. Nobody's ever said like. I've had 'used to.'

1064 Karen:
  That's funny, now I can't think of anything. Is this what
  it's like for other people? No, wait, it's coming back.

1065 Rex:
  Take your time.

# Either way, he asks where it began.

1066 Rex: emot 56
  Were you always a talker? Or did you have to train for it,
  like the tennis?

1067 Karen: emot 42
  No, I was really shy! But the boys' room is on the street
  side, and shutters don't keep out noises, and when I was
  seven something started rubbing itself along our wall
  every night, about nine.

1068 Rex:
  I thought that they couldn't get into a house.

1069 Karen: emot 44
  They can't, but try telling a baby. So I'd sit on the
  floor and say what I'd had for lunch, and what everyone
  else had, and if I never left a gap he didn't hear it. And
  then we kept getting more babies.

1070 Rex:
  ...

1071 Karen: emot 38
  It's only till they're asleep! Anyway, that's why the
  ducks, so they've got something for when I'm out or I have
  a sore throat. Why are you looking at me like that?

1072 Rex: emot 26
  No reason. Put another token in.

1073 Rex:
  We are not leaving here without that duck.

# The claw grips at last.

1074 Rex:
  It's every eighteenth turn, and that was seventeen. This
  is the one. Take it gently.

1075 Karen:
  He's up. He's swinging. I can't look, tell me, no, don't
  tell me, is he over the hole?

1076 Rex: emot 29
  Got him! Ha! Take that, you swindling cupboard!

1077 Karen: emot 43
  Four ducks! Rex, I've got four ducks! I have to do
  something nice for you right now or I'll burst. Do you
  play tennis?

1078 Rex: emot 30
  As it happens, I've never lost a game.

1079 Karen:
  Never? Oh, wow! That's wonderful, I never get to play
  anybody I don't have to be careful with!

# The tennis court. The duck umpires.

1080 Karen:
  The duck's umpire. Who did you use to play, anyway?

1081 Rex:
  Footmen, mostly, and once an ambassador. They all said
  that I had a remarkable natural gift.

1082 Karen: emot 39
  Okay, this one's only to warm up my arm!

1083: snd_hit2
  *thwok*

1084 Rex:
  Whenever you're ready.

1085 Rex: emot 59
  Oh. Is that it, stuck in the fence?

1086: snd_hit2
  *thwak*

1087 Karen:
  Thirty-love! You can move around, you know! Some people go
  toward the ball!

1088: snd_hit2
  *plink*

1089: snd_hit2
  *WHACK*

1090: snd_hit2
  *boing*

1091: snd_hit2
  *CRACK*

1092 Karen: emot 40
  You hit two! One was with the handle! Okay, here's my real
  one, Coach makes me yell first! Heads!

1093: snd_hit2
  *CLONK*

1094 Rex: emot 60
  Karen, I think the footmen were letting me win.

1095 Karen: emot 59
  Your forehead! It's got the writing from the ball on it!
  How many fingers am I holding up?

1096 Karen:
  Wait, that's the duck. How many ducks?

1097 Karen: emot 60, emot2 62
  That's twice this week I've knocked down the prince.

# On the bench afterward. Karen's street can be seen through the fence.

1098 Karen:
  Keep the cold can on it. Look, you can see our street from
  here, down the hill, with the row of little round seats.
  Those were lime trees. There were twenty-two and it
  smelled like honey all June.

1099 Rex:
  ...

1100 Rex: emot 45
  They're stumps. Was it the thing that rubs along your
  wall?

1101 Karen:
  It gets itchy. I go out and chase it off now, once the
  boys are asleep, and it always goes, but it's back the
  next night. I planted a new one in April and it lasted
  till Tuesday.

1102 Karen: emot 44
  My littlest brother thinks stumps are a kind of plant. He
  waters ours. Hey, what's your exam in?

1103 Rex:
  Something I'd very much like to be good at. I'll tell you
  if I pass.

1104 Karen: emot 39
  You'll pass. You haven't thought about it for hours!

# The school garden at dusk. Mars and Autumn lay down the rules.

1105 Autumn:
  You're late, Palace. We haven't even started and you're
  hurt. What's that on your head?

1106 Rex:
  It says 'Championship,' backward.

1107 Marisa:
  I left you alone for one afternoon.

1108 Mars: emot 53
  It brings out your eyes. Now, the garden has dozens of
  regulars, but only four of them use this lawn, so we'll
  start you here. They're dreadful for the dahlias.

1109 Mars:
  They come up over there, by the pond. Autumn and I will
  make them lie down, and you two will stand behind that
  sundial and be decorative.

1110 Autumn:
  Then you say your word. And when nothing happens, you sign
  your form. Brought the pen.

1111 Mars: emot 52
  She's been sharpening since lunch. I think she's hopeful.

# Eight o'clock. They wait for the portals.

1112 Marisa:
  That was the eighth stroke. Velloran has begun.

1113 Rex:
  Nothing's happening.

1114 Mars:
  They like to make an entrance. You'll know when the
  crickets stop.

1115 Autumn: emot 27
  Quit rattling. What've you got in that bag, a chain?

1116 Rex: italic, emot 45
  Three hundred arcade tokens. They only rattle because my
  knees are going.

1117 Mars:
  The sundial is solid granite, Your Highness. I've been
  thrown against it, and I can recommend it.

1118 Rex: italic
  On Monday it took just one of these to flatten me. Tonight
  I've asked for four.

1119 Marisa: emot 33
  Three conditions. One, Rex stays within my reach. Two, if
  I say run, he runs. Three, nobody is struck by lightning
  on anybody's behalf.

1120 Autumn: emot 30
  Four, nobody gets in front of Dolores. She doesn't look
  where she's going.

1121 Mars: emot 51
  Five, nobody treads on my hem.

1122 Rex: emot 41
  Do I get one?

1123 Marisa: emot 27
  No.

1124 Autumn: emot 56
  You. Cardigan. Said you could find weak spots. That true,
  or just lunch talk?

1125 Marisa:
  It's Marisa, and yes. I could take a reading of you and
  Mars first, for comparison.

1126 Rex: emot 42
  I don't think Mars cares for that. He has just stepped
  behind a rosebush.

1127 Marisa: emot 47
  I beg your pardon. I'll keep it pointed at the lawn.

1128 Marisa: snd_scan
  Scan!

1129 Mars: emot 44
  So kind. One likes to keep a little mystery. Anything?

1130 Marisa: emot 61
  Four portals, just where you said. They look like holes
  burned in a photograph. They're widening, and each of them
  has something pressed up against the other side.

1131 Autumn: emot 29
  Right on time. Wake up, Dolores.

1132 Rex: emot 61
  Something's climbing out. Is that a roof?

1133 Mars: emot 30
  Part of one. Do hold my cuff links, they scorch.

1134 Autumn: emot 31
  Pig's mine! Toad too!

1135 Marisa: emot 45
  They're a good deal larger than the one in the park.
  Nobody told me that they came in sizes.

1136 Autumn: emot 28
  Sundial! Now! Move or get moved!

1137 Rex:
  Moving! I'm moving! Marisa, that's my collar!

# The fight. Rex and Marisa watch from behind the sundial.

1138 Mars:
  Good evening, all. The moth is a Lamplighter, and the boar
  in the slates is a Sulk. The one made of bicycles is a
  Tangle.

1139 Rex:
  And the toad with the traffic cone?

1140 Autumn:
  Gulper. Dropped that cone on him when I was twelve. It
  grew in.

1141 Rex:
  He's looking at me. Should I try it now? I'll try it now.
  Homeward!

1142 Autumn:
  ...

1143 Autumn:
  Course nothing happened, he's still standing up! Beat them
  first, you said! Your own stupid dream! Get your head
  down!

1144 Rex: italic
  That was a tongue. It has eaten half the sundial.

1145 Marisa:
  Keep them in the open, please, and don't hit anything
  until I've read it. Scan!

1146: snd_scan
  The Sulk read 260. One slate was loose at its neck.

1147: snd_scan
  The Gulper read 170. It was soft under the chin.

1148 Autumn:
  Loose slate? Five years I've been hitting that pig in the
  face!

1149 Mars:
  And you've both been so brave about it.

1150: snd_scan
  The Lamplighter read 150. Its wings were dry as paper.

1151: snd_scan
  The Tangle read 210. One chain held it all together.

1152 Marisa:
  The Sulk's charging! Autumn, on your left!

1153 Rex:
  I'll slow it down! Frost!

1154 Rex:
  I've chilled a dahlia. I'm sorry.

1155 Autumn:
  Out of the way! TIMBER!

1156: snd_hit2
  Autumn brought the axe down on the Sulk's loose slate.

1157 Rex:
  Behind you! The toad!

1158: snd_hit2
  Her backswing caught the Gulper under the chin.

1159 Mars:
  Come down, darling, you'll only hurt your eyes. Sear.

1160: snd_fire
  Mars flicked one finger, and the Lamplighter went up.

1161 Mars:
  Oh dear, that was more than I meant. And now you. Is this
  the chain?

1162: snd_hit2
  One Flourish of his sword, and the Tangle fell apart.

1163 Rex: italic
  Under a minute. And I spent it holding cuff links.

# The four monsters lie beaten. Rex tries the word.

1164 Autumn:
  Four down. Usually takes us an hour, and I lose a sleeve.
  Weak spots! Who knew? You can come again, Cardigan.

1165 Marisa:
  It's still Marisa. But thank you!

1166 Marisa: italic, emot 42
  Mars isn't even out of breath. So why is the grass smoking
  where he stands?

1167 Mars: emot 44
  They're starting to melt. In a quarter of an hour they'll
  have trickled back down their holes, and tomorrow they'll
  be as good as new. The stage is yours.

1168 Rex: emot 41
  Yes. Thank you. I'll begin with the toad, since we've been
  introduced.

1169 Rex: emot 56
  Amy said to put out my hand. Which, do you think?

1170 Marisa: emot 45
  You had two national heroes to yourself all night, and you
  didn't ask them which hand?

1171 Rex: emot 58
  It was a very bad connection.

1172 Mars: emot 53
  The left. It has the cleaner cuff.

1173 Rex: emot 26
  Right. Stand well back, everyone.

1174 Autumn: emot 32
  I'm fine here.

1175 Rex: emot 33
  Homeward!

1176 Autumn:
  ...

1177 Rex: emot 28
  HOMEWARD!

1178 Rex: emot 42
  Home... ward?

1179 Rex: emot 55
  It gives me great pleasure to declare this toad homeward.

1180 Rex: emot 45
  ...

1181 Autumn: emot 31
  Ha! Oh, that's good. Want some scissors? We could get you
  a ribbon to cut.

1182 Marisa: emot 27
  He has had four tries. The average technique takes eight
  months to learn, and I don't suppose that you were born
  knowing which end of an axe to hold.

1183 Mars: emot 47
  It was a lovely dream, Your Highness, and nobody blames
  you. Everybody in this city has had it. I generally have
  mine around exams.

1184 Rex: emot 60
  Let me have one more.

1185 Rex: emot 33
  Please. They were so sure that it was me. Nobody has ever
  been sure it was me before.

1186 Autumn: emot 27
  Know what's stupid? Cleaned my boots for this. Nearly told
  my dad. Some prince has a nap, and I go and think, well,
  maybe. Your family's always been great at announcements.
  Here's the pen.

1187 Rex: emot 60
  ...

1188 Marisa: emot 60
  Come away, Rex. You're shivering.

1189 Marisa:
  I wanted the train, but I didn't want it like this. We can
  be indoors by half past eight, and nobody need ever bring
  it up.

1190 Rex: emot 54
  Marisa, is it supposed to be making that noise?

1191 Marisa: emot 56
  Hm

1192 Rex:
  That little creak. And it keeps dragging itself around. I
  thought it was trying to get at us, but it isn't even
  looking this way.

1193 Marisa:
  It's making for the pond. No, it's seen the pond, and it's
  turned back.

1194 Mars: emot 54
  They all do that, at the end. They go round and round as
  if they'd put something down and couldn't think where.

1195 Marisa: emot 54
  The Chronicle says that this hill was all marsh, in the
  heroes' day. It was drained in 1790.

1196 Marisa: emot 61
  Oh. It's looking for the marsh.

1197 Rex:
  So it went to sleep in its own bed, and woke up in a place
  where everything's wrong and nobody wants it. And I've
  been standing here shouting at it.

1198 Marisa:
  Rex, where are you going? You're out of my reach. That's
  condition one!

1199 Autumn: emot 28
  Hey. Hey! Don't kneel there, it's still got a tongue!

1200 Rex:
  It's all right. I know, old thing. When they moved me to
  my aunt's rooms, I used to get up in the night and go
  looking for our stairs.

1201 Autumn: emot 33
  Mars, he's patting it. Get him off!

1202 Mars: emot 56
  Wait. Can anyone else hear a clock?

1203 Marisa: emot 40
  That's my ticking! That's the reading, out loud! Rex, I'm
  scanning this, and I'll ask your permission afterward.

1204 Autumn: emot 42
  What's wrong with his hand? It's gone all white.

1205 Rex: emot 47
  You've been out very late. Off you go. Homeward.

1206 Marisa: snd_time
  Oh

1207 Marisa: emot 61
  It's gone. There's no reading, and no puddle. Even the
  hole it came out of has closed.

1208 Autumn: emot 59
  Holes don't close. Not in the middle of Velloran. Parked a
  truck on one once, and it didn't close.

1209 Mars: emot 59
  But it's VL until four. It's only ten past eight, Autumn,
  and look. There are daisies where it was.

1210 Autumn:
  It's hiding. It's jumped in the pond while we were
  blinking. Come out, you lump! I know you're in there!

1211 Rex: emot 55
  It isn't in the pond. I felt it land, a long way off.
  There were reeds, and it was raining, and it stopped
  making that noise.

1212 Autumn: emot 41
  ...

1213 Mars: emot 54
  We've fought that toad every night since we were twelve.
  I've never told anybody this, but I used to think that if
  we did it beautifully enough, just once, Velloran would
  notice, and stop.

1214 Mars:
  ...

1215 Marisa: emot 54
  The Watch counts them every spring, and the figures are in
  Stepmother's letter. In seventeen years, the total has
  never been smaller than the year before.

1216 Rex: emot 56
  And if they counted tonight?

1217 Mars: emot 47
  Do say it, Marisa. I should like to hear it said.

1218 Marisa:
  One fewer.

1219 Autumn: emot 60
  He broke my wrist once. Had to do a whole winter
  left-handed. Stupid toad.

1220 Rex: emot 47
  I'm sorry. Did you want to say goodbye?

1221 Mars: emot 50
  She's all right. So am I, I think. It's only that I had
  Velloran down for the rest of my life, Rex, and I'd never
  wondered what else one does in the evening.

1222 Rex:
  I'm told that there's bowling.

1223 Autumn: emot 26
  Nobody's bowling. Could be a fluke. Could pop back up
  before VL's out. Why'd it work that time and not the
  others?

1224 Marisa: emot 40
  I can answer that. I got all of it. Rex, it was the most
  beautiful thing I have ever seen in a Scan.

1225 Rex: emot 45
  Oh no. She's taking out the second notebook. If anybody
  needs to be anywhere, go now.

1226 Marisa: emot 56
  First, did you try it on anything else today?

1227 Mars: emot 51
  I did hear that the Crown had been in talks with an
  eraser.

1228 Rex:
  It's still with us. So is the toaster.

1229 Autumn: emot 56
  What'd the toaster do?

1230 Marisa: emot 54
  It's a long-standing matter. Next, the Gulper read 170 on
  its feet, when you first tried, and 31 just now. Good.
  That's very good.

1231 Marisa:
  And the cone. Can anybody see the cone?

1232 Autumn:
  Gone. So?

1233 Rex: emot 33
  (Don't say 'so.' Never say 'so' to her.)

1234 Marisa: emot 44
  So there are three rules. It won't take a moment.

1235 Mars: emot 45
  The other three guests are melting, dear.

1236 Marisa:
  We have nine minutes. I only need six.

1237 Autumn: emot 32
  Fine. Short version.

# Marisa's lecture: the three rules of Homeward.

1238 Marisa: emot 33
  One. Homeward only takes hold of a thing that is out of
  its own time. The monsters belong to 1713, so back they
  go. The eraser belongs to this afternoon, and from its own
  point of view it was home already.

1239 Marisa:
  Two. The thing must be spent. Rex has 47 red and 51 blue,
  call it a hundred, and he can't lift more than he weighs.
  Anything that reads over a hundred has to be beaten down
  first, by somebody else.

1240 Rex: emot 40
  But it was beaten when I did all that shouting. Amy told
  me to mean it, and I thought she meant loudly. Nothing
  happened until I wanted it to get home. Marisa, I think
  that might be the important-

1241 Marisa: emot 27
  I can't measure that, so it's a footnote. Three. Whatever
  is lodged in the thing goes with it. Anything stuck in it,
  anything living in it, all of it. There is now a traffic
  cone in the eighteenth century.

1242 Marisa:
  Which brings me to the subsections. One A, what we mean by
  'own.' One B, what we mean by 'time.' Here I must disagree
  with Professor Ambrose, whose third chapter is a disgrace,
  and I've written to say so.

1243 Marisa:
  Now, Allen told you that history is a pie. That is
  childish. History is a sock. Put your hand down, Autumn.
  It's inside out, but only at the heel, and Rex is a sort
  of thumb.

1244 Marisa: emot 40
  But the thumb is red and blue at once, which ought to be
  impossible, unless you take the square root of the heel,
  and when you do, it all cancels! The whole sock cancels!
  Isn't that lovely?

1245 Marisa:
  I've left out the parts that need a diagram, but I can do
  those on the way home, and there will be a short quiz on
  Friday, purely so that I can see where I was unclear. Are
  there any questions so far?

1246 Mars: emot 59
  ...

1247 Autumn: emot 59
  ...

1248 Rex: emot 59
  ...

1249 Autumn: emot 42
  Whose sock?

1250 Mars: emot 45
  I had it until the subsections. Then I saw my whole
  childhood go by.

1251 Marisa: emot 33
  It's perfectly simple! The thing has to be lost, it has to
  be worn out, and it takes its luggage with it.

1252 Rex: emot 32
  You could have said that all along?

1253 Autumn: emot 26
  Go back to two. Under a hundred. Nothing out here's under
  a hundred. So he's no use at all unless somebody flattens
  them for him first.

1254 Marisa:
  None whatsoever.

1255 Rex:
  You might have paused.

1256 Marisa: emot 47
  And you two can flatten them every night until you're
  eighty, and be no use without him. I'm sorry, but it's the
  same sum from the other end.

# Rex asks for his club.

1257 Rex: emot 26
  That's why they told me to start a club. There's a whole
  city of these, and you can't be in every garden. We'd need
  more fighters, and a healer, and a room to plan in.

1258 Mars: emot 56
  A real one? With minutes, and a little tin for the tea
  money?

1259 Autumn: emot 27
  Don't do clubs. Got thrown out of Pottery.

1260 Rex:
  What for?

1261 Mars: emot 38
  She was told to punch the air out of the clay! They're
  still finding it in the ceiling!

1262 Marisa:
  I've read the school handbook. A club needs four founders,
  so I'm afraid that it's everybody or nobody.

1263 Autumn: emot 26
  And he'd be in charge, I bet. Being royal.

1264 Rex: emot 61
  Of the fighting? You saw me with the dahlia. I was hoping
  to be in charge of the tin.

1265 Autumn: emot 33
  So when I say duck?

1266 Rex: emot 55
  I duck.

1267 Autumn: emot 27
  And when it's February, and sleeting, and there's hundreds
  left, and you've had your fun? When Auntie sends a car?

1268 Mars: emot 54
  Autumn.

1269 Rex: emot 54
  No, it's a fair question. I could give you my word, but I
  think this city has had my family's word before. You'll
  have to wait until February and look.

1270 Autumn:
  Nope.

1271 Mars: emot 52
  Well, I'm joining. I've never been in anything. They
  always have a uniform.

1272 Rex: emot 43
  You mean it? Marisa, we have a member!

1273 Marisa:
  We have three. I put myself down at lunch, in pencil,
  pending results.

1274 Autumn: emot 45
  ...

1275 Mars: emot 53
  Don't feel that you must, dear. We can easily ask some
  other girl with an axe. I hear there's one across town
  who's very good.

1276 Rex: emot 37
  Perhaps Dolores would like to join, and you could come
  along to carry her.

1277 Autumn: emot 32
  Ugh. Fine. She's in. On trial. That toad shows up again,
  we both quit.

1278 Mars: emot 38
  Four founders and a blade! I shall make badges.

1279 Marisa: emot 61
  Two minutes! Rex, the other three are nearly soup!

1280 Mars: emot 56
  Can you manage three more? You're the color of muslin.

1281 Rex: emot 30
  Easily. I hardly felt the first one. I've never been good
  at anything before, and it's very refreshing.

1282 Autumn: emot 29
  Pig next. Want to watch that one go.

1283 Marisa:
  We have no idea what it costs you. I think that you should
  sit down between them, and eat something.

1284 Marisa: emot 41
  Rex? That was a recommendation.

1285 Rex: emot 38
  Nonsense! I could do this all night!

# Three casts later, Rex is empty.

1286 Marisa:
  Four. He can do it four times. I'll write that down.

1287 Rex:
  Why is the lawn so close to my face?

1288 Mars:
  You're lying on it. You sent all three home, and then you
  tried a fifth on the wheelbarrow, and bowed, and kept
  going.

1289 Rex:
  I'll be up in a moment. Are these my legs?

1290 Autumn:
  Take an arm each and point him downhill. Don't wait for
  me. Staying a bit.

1291 Mars: emot 56
  Whatever for? There's nothing on this lawn to hit.

1292 Autumn: emot 41
  Dropped something.

1293 Mars: emot 47
  Of course you did. Take my scarf, then. It gets cold
  around three.

# September 5. Rex's bedroom.

1294:
  Thursday September 5, 2013

1295 Rex: italic
  Everything aches. Even my hair feels overdrawn.

1296: snd_knock
  *knock* *knock* *knock*

1297 Rex:
  The prince is not receiving.

1298 Marisa:
  Your alarms have been ringing for so long that two of them
  have run down. How do you feel?

1299 Rex: emot 41
  Did it really happen? I've been having such a lot of
  dreams lately, and that one had a traffic cone in it.

1300 Marisa: emot 47
  It really happened. I checked on you only twice in the
  night, which I consider progress, and your magic is back
  up to 98.

1301 Rex: emot 56
  Does it count as a reason? You gave me until Friday.

1302 Marisa: emot 48
  I have returned the tickets. I still wish we were on that
  train, but I've never seen you look so happy, even face
  down. So I've drawn up a constitution for the club. You
  have grass in your ear.

1303 Rex: emot 47
  Thank you, Marisa.

1304 Marisa:
  Thank me on the tram. It goes in six minutes.

1305 Rex: emot 28
  Six?! Why did nobody wake me?

# The school gate. Autumn has sat up all night in the garden.

1306 Rex:
  That's odd. Somebody's left a heap of wet laundry against
  the gate.

1307 Marisa:
  The laundry has an axe.

1308 Autumn:
  ...

1309 Rex: emot 61
  Autumn? Have you been here all night?

1310 Rex: italic
  She's wet through with dew, and she isn't shouting. The
  toad must have come back.

1311 Marisa:
  If it didn't hold, please say so quickly. I'd rather he
  heard it all at once.

1312 Autumn:
  They grow back in the holes. Last hour of Vel-
  loran, you can see them in there, like frogspawn.
  So I sat on the sundial and watched the spot.

1313 Rex: emot 41
  And?

1314 Marisa: emot 33
  Autumn, please. What did you see?

1315 Autumn:
  Hedgehog.

1316 Autumn: emot 48
  Just a hedgehog. Walked right across the lawn, taking his
  time. Five years I've been in that garden and never saw
  one. Didn't know we had them.

1317 Rex:
  Then they're really gone? All four?

1318 Autumn:
  All four. Called my dad. He made me say it three times,
  and then he had to go and look at something in the yard.
  So Dolores is off trial. What do we sign?

1319 Marisa: emot 44
  An Application to Associate. We'll fill it in at the
  library after classes. Until then you should go home and
  sleep.

1320 Rex: emot 37
  I could tell our teacher that you're ill.

1321 Autumn: emot 30
  Got math first, Palace. I'll sleep there.

1322 Marisa: emot 45
  I'm going to pretend that I didn't hear that.

# Science. Glenn and Sora hear about the club, and Glenn hears who is in it.

1323 Sora:
  One of my patients saw you being carried home last night
  like a rolled-up rug. Why wasn't I called?

1324 Rex:
  Nothing was broken. I'd only run out.

1325 Rex: italic, emot 54
  They said to find strong friends. Glenn has a lance. I've
  seen him stir things with it.

1326 Glenn: emot 36
  You've got the face of a man with a secret. Spill it,
  buddy. My lips are an open book.

1327 Sora: emot 54
  Run out of what, Rex? You have one spell, and it's for
  drinks. Sit down and tell me properly.

1328 Rex: emot 26
  I have two now. I can send monsters back where they came
  from, for good. I did four last night, and we're starting
  a club to do the rest.

1329 Glenn: emot 61
  ...

1330 Sora: emot 60
  Please don't say that unless you're sure, Rex. I have
  patients who would believe you.

1331 Rex:
  I'm sure. Autumn sat up in the garden all night to watch
  for them, and they didn't come back.

1332 Glenn: emot 36
  This is it. This is the thing I'm going to be famous for
  having been near. There'll be statues! There'll be a
  ballad, in nine parts, and I can have the first six by
  lunch! What rhymes with Rex? Necks!

1333 Rex: emot 56
  Would you join, then? It would mean hunting every night,
  and going after the big ones on purpose.

1334 Glenn: emot 45
  On purpose. Wow. Are there hedges, where you go?

1335 Rex: emot 42
  Are you all right? You've gone a bit green.

1336 Sora: emot 47
  It's the hair. It reflects. Breathe out, Glenn.

1337 Rex: emot 56
  We'd need a healer too, Sora, if you'd consider it. I know
  you have enough to do at night.

1338 Sora: emot 55
  There's a baker I see every week. Same leg, same monster,
  on his way to light the ovens. He pays his pudding and
  says, see you soon. I'd like him to be wrong.

1339 Glenn: emot 35
  If she's in, I'm in! Wild horses couldn't make me drink!

1340 Sora:
  I'll have to ask my parents first, and so will you. We'll
  both come and see you tomorrow, Rex, when you've got a
  door to knock on.

1341 Glenn: emot 34
  A formality. Who else is going to be in my ballad?

1342 Rex:
  Marisa, Mars and Autumn.

1343 Rex: emot 56
  Glenn? You're pouring that on the bench.

1344 Sora: emot 44
  You said Autumn. He's never dared go near her, but he
  knows all her dents. He once took me right across town to
  look at a mailbox.

1345 Glenn:
  Folded in half, buddy! And she was aiming at something
  else! You mean she's just going to be sitting there,
  today, filling in a form? I'd better come. You'll need
  somebody to hold the paper flat.

1346 Rex: emot 45
  She hasn't slept, Glenn. I'd be very quiet.

1347 Glenn: emot 37
  Say no more. I'll just bring the small guitar.

1348 Rex: emot 45, emot2 62
  Sora, how much of a person do you need, to mend him?

1349 Sora: emot 44
  Most of him. Bring whatever you can find.

1350 Glenn: emot 35
  You worry too much. Oh, look, the beaker's out again.

1351 Rex: emot 37, emot2 -1
  Let it come. I'm wearing Tuesday's shirt on purpose.

# The library. The form is filled in, and Glenn sees Autumn.

1352 Marisa:
  Mars has signed and gone to his singing lesson. That
  leaves one founder, if somebody will wake her.

1353 Rex:
  Autumn? Sorry. We only need your name. This is Glenn, by
  the way, from science.

1354 Rex: emot 42
  Glenn, you can let go of the door now.

1355 Glenn: emot 61
  She's using an axe for a pillow.

1356 Autumn: emot 27
  Who's the celery? Why's he staring? Give me the pen.

1357 Marisa: emot 56
  There. Only the name of the club is left.

1358 Autumn: emot 29
  Already put it. 'The Club for Kicking Vel-
  loran's Teeth In.' Had to go onto the next line.

1359 Rex: emot 45
  In ink, I see. Well, I'll take it to the Principal.

# The Principal's office. A club needs an advisor, and a name that can be filed.

1360 Principal:
  Come in. That is a form in your hand, so I take it that
  you have signed. There is no shame in it. There is a train
  at ten past five.

1361 Rex: emot 55
  It's a different form, sir.

1362 Principal: emot 56
  So it is. 'Teeth In.' Is this a dental society?

1363 Rex: italic
  He's read it twice. He knows exactly what it is.

1364 Rex: emot 26
  I can make the monsters stay gone, sir. I know how that
  sounds, coming from my family. But there were four on your
  lawn last night, and those four are never coming back. I'd
  like to do the rest.

1365 Principal:
  ...

1366 Principal:
  Regulation twelve. No pupil is on the grounds after eight.
  I know that none is, because I take great care never to
  look out of that window. It is how I am able to allow it.

1367 Rex: emot 33
  But if we were a club, we could do it properly. We'd have
  a healer with us, and a plan.

1368 Principal: emot 60
  If you were a club, I should have to look. I told you of
  eleven letters. Each of those pupils was certain of
  something, and most of them stood on that same piece of
  carpet to tell me so.

1369 Rex:
  ...

1370 Principal: emot 32
  On the other hand, I cannot stop you. They all go out
  regardless, in ones and twos, and when one of them is late
  coming home, there is nobody whose job it is to notice.

1371 Rex: emot 54
  A club would take attendance.

1372 Principal: emot 26
  It would. It would also, under regulation thirty, have an
  advisor: a member of staff, who sees every child out and
  every child back. Find me one who is willing, and I will
  find my stamp.

1373 Rex: emot 40
  Thank you, sir! We'll end Velloran by the-

1374 Principal: emot 32
  Do not give me a date. I should only look forward to it.

1375 Principal:
  And change the name. The filing system permits a club to
  end in 'Studies,' 'Appreciation' or 'Ball.'

1376 Rex: emot 42
  Only those three?

1377 Principal:
  The chess players have been very good about it.

# The library, meanwhile. Glenn asks Autumn out.

1378 Glenn:
  So, that's a nice axe. You can tell she's had a happy
  home. Does she have a name?

1379 Autumn: emot 42
  Dolores. Nobody ever asks that.

1380 Glenn: emot 37
  How do you do, Dolores. I'm Glenn.

1381 Marisa: italic, emot 54
  He has shaken hands with it.

1382 Glenn:
  Autumn, I'm going to beat around the chase. When you woke
  up just now and looked like you wanted to throw me through
  that window, I heard music. And I checked, and my
  headphones weren't even on.

1383 Autumn:
  Can still do the window. What do you want?

1384 Marisa: italic, emot 45
  Oh, no. He's standing up. He's doing his top button.

1385 Glenn: emot 34
  Would you do me the honor of going out with me on
  Saturday? It's fine if it's no. I've got a speech for no.

1386 Autumn: emot 59
  ...

1387 Glenn:
  I'll just go ahead. 'Thank you for your time-'

1388 Marisa: italic
  I ought to move the atlases. Some of them can't be
  replaced.

1389 Autumn: emot 30
  Shut up. Nobody's ever had the nerve. Want to see what
  your face does. Yeah, all right. Saturday.

1390 Marisa: emot 61
  I beg your pardon?

1391 Glenn: emot 61
  '-and I hope that we can still be-' What?

1392 Autumn: emot 31
  Ha! There it goes! Look at it!

1393 Glenn:
  I don't have a speech for yes.

1394 Glenn:
  I'm going to sit on the floor for a bit.

# Rex comes back to the news.

1395 Rex:
  Why is Glenn on the floor? Autumn, what did you do?

1396 Marisa: emot 42
  She hasn't touched him. He asked her out for Saturday, and
  she accepted.

1397 Rex:
  Accepted what?

1398 Marisa:
  Him. I've been over it twice.

1399 Rex: emot 59
  I was gone for ten minutes.

1400 Autumn: emot 27
  Something funny, Palace?

1401 Marisa: emot 33
  (There is no safe answer. Look at the ceiling.)

1402 Rex: emot 58
  Nothing at all. What a fine ceiling.

1403 Autumn: emot 30
  ...

1404 Glenn: emot 57
  (Buddy. Come down here. I've asked out half the school,
  and I've never had to know what comes next. I'm like the
  dog that caught the early worm. Where do you take them? Do
  they need feeding?)

1405 Rex:
  (I'm the wrong person to ask. I've only ever been out with
  a delegation.)

1406 Glenn: emot 42
  (But you know her. Have I got a chance? Be honest.)

1407 Glenn:
  (No, wait. Be fairly honest.)

1408 Rex: italic, emot 54
  She could snap him like a breadstick. On the other hand,
  she hasn't, and she keeps glancing down to see if he's
  still there.

# He wishes Glenn luck.

1410 Rex: emot 47
  Good luck, Glenn. You're going to need it.

1411 Glenn: emot 35
  Luck! Of course! I knew there'd be a trick to it.

1412 Rex:
  I meant rather a lot of luck. More than one person usually
  gets.

1413 Marisa: emot 54
  And a helmet. I'll give you a list.

# He thinks that they would be good together.

1414 Rex: emot 37
  I think you'd be good together. She scares everyone off,
  and you never notice being scared off.

1415 Glenn: emot 36
  My liege! That's going on our first album!

1416 Marisa: emot 41
  It's alarming, but I can't find the error.

# Either way, back to the form.

1417 Autumn: emot 32
  Can hear all of you. It's a library. What'd the old man
  say?

1418 Marisa: emot 45
  There's no stamp on this. Rex, why is there no stamp?

1419 Rex: emot 32
  We need a teacher to be our advisor. And the name has to
  end in 'Studies,' 'Appreciation' or 'Ball.'

1420 Marisa: emot 54
  So that's why it's called Chessball.

1421 Glenn: emot 36
  Monsterball!

1422 Autumn: emot 29
  Axe Appreciation.

1423 Rex: emot 55
  It should be something that he can bear to look at. What
  about Night Studies?

1424 Glenn: emot 27
  That sounds like extra homework! Nobody ever wrote a
  ballad about the Night Studies Club!

1425 Marisa: emot 44
  I think it's beautiful, and I have the pen. Now, who on
  the staff is irresponsible enough?

1426 Glenn: emot 32
  It'd have to be someone with no regard for safety. Someone
  who's set fire to her own sleeve in a math lesson.

1427 Autumn: emot 44
  Tara. Twice.

1428 Rex:
  She may still be in the classroom. I'll run and catch her
  before anything else does.

1429 Marisa: emot 41
  And I'll get a clean form. It may take me several minutes.
  I shall knock when I come back.

# Glenn and Autumn, left alone.

1430 Glenn: emot 60
  Hey. If you only said it to see my face, you can take it
  back. You've seen it now.

1431 Autumn: emot 41
  Said Saturday, didn't I? Don't take things back.

1432 Glenn: emot 35
  Then I'll be there with bells on my sleeve!

1433 Autumn: emot 26
  Just be on time. Hate waiting for people. Mean it.

1434 Glenn: italic, emot 37
  On time. Easy. And I'll write her a song on the way.

# Rex goes to find Tara.

1435 Rex: italic
  A responsible adult, who sees every child out and every
  child back.

1436 Rex: italic
  Something has just fallen over in 2-B. She's still here.

1437 Tara:
  Don't be alarmed, I'm only under the bookshelf. I meant to
  put it up, and we've compromised. Did you want something,
  or is it about the quiz?

1438 Rex:
  Let me get that off you. We're starting a club, and we
  need an advisor.

1439 Tara: emot 43
  And you picked me? Nobody's asked me since Kite
  Appreciation, and that wasn't my fault, it was the tram
  wires. Yes! Whatever it is, yes! Is there a whistle? Do I
  get a hat?

1440 Rex:
  You'd better come and read the form first.

# The library. Tara reads the form, and wants proof.

1441 Marisa:
  No, it isn't astronomy. Nor is it owls. The purpose is set
  out in box six, just under 'Meets daily, from eight in the
  evening.'

1442 Marisa:
  Have you got to box six?

1443 Tara: emot 54
  ...

1444 Rex: emot 41
  You did say, 'whatever it is.'

1445 Autumn: emot 33
  We're out there anyway. You know we are. Just sign.

1446 Tara: emot 60
  I do know. I know which of you limp on which mornings, and
  who has stopped using one arm. Why do you think I'm always
  late, Autumn? I stand outside that door until I'm ready to
  count you.

1447 Autumn: emot 45
  Didn't know that. Thought you just couldn't work a clock.

1448 Marisa: emot 33
  But this is different. Every monster that Rex sends home
  is one fewer, for good. I have the figures.

1449 Autumn: emot 26
  It's real. Sat up and checked.

1450 Rex: emot 26
  If it works, there'll be a morning when you don't have to
  count.

1451 Marisa: emot 40
  I could take you through the theory. It's only six
  minutes, and there's a sock.

1452 Tara: emot 47
  I'm sure it's a lovely sock. But if I sign this, then I'm
  the one who said that you could go, and I won't do that on
  anybody's word. What do I write on all your homework?

1453 Autumn: emot 46
  'See me.'

1454 Tara: emot 38
  On everyone else's! 'Show your work.' Let me watch one go,
  tonight, and then we'll talk about my hat.

1455 Rex: emot 37
  That's fair. Shall we settle the details on the way out?

1456 Tara: emot 44
  At the gate, in ten minutes. I have to go and apologize to
  a bookshelf.

1457 Rex:
  Go on ahead, Marisa. Autumn has me by the satchel, and I
  think we're going to the cafeteria.

# The empty cafeteria. Autumn wants advice, and has something to tell him.

1458 Autumn:
  Sit, Palace. Got a question. Laugh and I'll fold you in
  half.

1459 Autumn:
  You've met ladies. Real ones, with gloves. What do they
  do, when they're out with somebody? On a... when it's a
  Saturday?

1460 Rex: emot 56
  Autumn, are you nervous about Glenn?

1461 Autumn: emot 41
  No. Shut up. It was funny, and now it's the day after
  tomorrow. Should I be, you know. Less? Quieter, or
  something?

1462 Rex: italic
  She's bent that spoon double without noticing.

# She should not change a thing.

1464 Rex: emot 55
  Don't change a thing.

1465 Autumn: emot 27
  That's what people say when there's too much to fix.

1466 Rex: emot 47
  He saw you asleep on an axe with leaves in your hair, and
  you called him a celery. That's who he asked. He'd be
  terribly let down if a lady came.

1467 Autumn: emot 40
  There's leaves in my hair?

1468 Rex: emot 38
  Since this morning. We've all grown fond of them.

1469 Autumn: emot 46
  Heh. Jerk. Okay. Good. Don't own any gloves.

# She might leave the axe at home.

1470 Rex: emot 41
  You might leave the axe at home. Just at first.

1471 Autumn: emot 45
  She'll sulk. And what do I do with my hands? Fine. I'll
  think about it.

# Either way, she comes to what she really wanted to say.

1472 Autumn: emot 26
  Other thing, Palace. Been rotten to you since Monday. Not
  saying sorry. But you should know what it was for.

1473 Rex: emot 54
  I'd like to.

1474 Autumn:
  Jacket's my dad's. Night Watch. Six years back, a Sulk
  brought a wall down on him. Nine at night. He called it
  in. The Crown had promised fifty more men that spring, so
  he figured somebody'd come.

1475 Rex: emot 41
  When did they come?

1476 Autumn: emot 60
  Never sent any fifty men. Me and my brother dug him out at
  four and carried him home on a door. Doctor said if it'd
  been midnight, he'd have kept the leg.

1477 Rex:
  ...

1478 Autumn: emot 27
  We got a card. Your mom and dad's names on it. Printed.

1479 Rex: italic, emot 60
  I remember those cards. They came in boxes. Mother let me
  build forts out of them.

1480 Autumn:
  Well? Go on. Say they were busy. Say nobody told them how
  bad it was.

1481 Rex:
  They knew. I think that's why they never told me. They'd
  have had to see my face.

1482 Autumn: emot 59
  ...

1483 Rex: emot 27
  They were very good to me, and I miss them every day. And
  they promised your father help, and left him under a wall.
  I can't make those fit together, and I won't ask you to.
  It was wrong. I'm sorry.

1484 Autumn:
  Had a whole lot ready for when you argued. Been working on
  it since I was eleven.

1485 Rex: emot 54
  Say it anyway, some day when you've slept. And you were
  right about me. This is the transfer form. I never signed
  it, but I've had it in my pocket since Tuesday, just in
  case.

1486 Rex: emot 26
  I'm staying. You needn't take my word for it. Keep that,
  and then if I ever want to run, I'll have to come and tell
  you to your face.

1487 Rex:
  Never mind the back. I drew on it in science.

1488 Autumn: emot 42
  That a dog or a tram?

1489 Autumn: emot 48
  Going in Dad's pocket. You want it back, you come to our
  house and tell him too.

1490 Rex: emot 47
  I'd like to meet him anyway, if he'd have me.

1491 Autumn: emot 47
  He'll yell for an hour. Then he'll make you eat.

1492 Rex: emot 37
  So it runs in the family. It was a swan, by the way.

1493 Autumn: emot 30
  Sure it was. Come on, they're waiting.

1494 Rex: italic, emot 45
  My hands are shaking. I'll just straighten this spoon.

1495 Autumn:
  Hey! Rex! You coming or what?

1496 Rex: emot 43
  Who? Oh. Oh! Yes, that's me! Coming!

# The school gate. Tara and Marisa wait.

1497 Marisa:
  We agreed on ten minutes, and it has been nineteen. The
  cafeteria isn't even open.

1498 Tara:
  Then they must have found a lot to talk about.

1499 Marisa:
  I don't see what. They have nothing in common. I've
  checked.

1500 Tara: emot 44
  Mm. That's a lovely grip you've got on that book.
