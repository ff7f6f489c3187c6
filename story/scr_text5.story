2001 Rex: emot 61
  But that's dreadful. You poor-

2002 Sora:
  Rex.

2003 Sora: emot 33
  No 'poor.' I said a loud house, and I'm having one.

2004 Rex:
  Yes, Doctor. How will you manage it?

2005 Sora: emot 54
  There are thirty children at the Watch orphanage. I do
  their knees on Wednesdays. They lost their parents to
  Velloran, and they're very good and very quiet. Somebody
  ought to let them slam a door.

2006 Sora:
  So I'll adopt as many as I'm allowed. I've written off for
  the leaflet. I have to be twenty-five, with a steady
  income and a fire escape. I've already started saving for
  the fire escape.

2007 Rex: emot 47
  They'll be lucky. I was taken in myself, you know. It was
  all done very correctly, but I'd have given a lot for a
  trumpet.

2008 Rex: emot 61
  Hold on, though. If Angels can't, then your parents...

2009 Sora: emot 47
  Found me in a nest, on the pharmacy roof. They kept the
  twigs. They're in the sideboard.

2010 Rex: emot 27
  Sora. I very nearly asked to see them.

2011 Sora: emot 43
  Glenn believed it until he was twelve!

2012 Rex: emot 56
  But really. Glenn said it just happens, like twins, but
  something must make it happen. If it's never handed down,
  where do Angels come from?

2013 Sora: emot 42
  From anyone. Two ordinary people get a surprise. Didn't
  your tutors do the Crystal War?

2014 Rex:
  We did who won, and who sat where afterward.

2015 Sora:
  But you know that the heroes had crystals?

2016 Rex:
  Oh, yes. I made them out of cough drops, for a project.

2017 Sora: emot 61
  They weren't ornaments! The heroes needed more magic than
  a body can bear, so the crystals held the extra for them.
  And in the end they shattered, with all of it still
  inside. They went to dust.

2018 Sora:
  It's been blowing about for three hundred years. It's in
  the soil and the rain. It's in flour.

2019 Rex: emot 61
  I've been eating national treasures? All my life? In
  sandwiches?

2020 Sora: emot 45
  Only a speck, and it does nothing to you. Oh dear, please
  don't look at the cookies like that.

2021 Rex: emot 40
  But if a speck reached a baby, before it was born!

2022 Sora: emot 47
  That's it. Once in a long while the baby grows around it,
  like a pearl. Some of us come out with wings, and we're
  called Angels. Some come out with horns, like Ruby, and
  they're called Demons.

2023 Sora:
  It's the same dust. She and I are the same thing, by
  every test there is. Somebody long ago looked at two
  babies and picked two names, and I happened to get the
  nice one.

2024 Rex: emot 41
  And so she's screamed at in the park. Are people kinder to
  you, at least?

2025 Sora: emot 54
  Oh, very. They pat me. They pull out a feather for luck
  before exams, and they don't ask, because an Angel
  wouldn't mind. And on forms there's a box for Human, and I
  check the one under it.

2026 Sora:
  It's much better than being screamed at. But it's never
  quite me that they're being nice to.

2027 Rex:
  Who prints those forms? No, don't tell me. There's a
  little crown at the top, isn't there?

2028 Sora:
  In the corner, just over 'Other, please specify.' I used
  to color it in while my mother argued with the lady at the
  desk.

2029 Rex: emot 26
  When I'm Warden there will be one box. I may not be good
  for much, but I'm sure I can ruin a form.

2030 Sora: emot 44
  I'll hold you to that. May I ask you something, now?

2031 Rex: emot 56
  Of course. What is it?

2032 Sora:
  You tried so hard not to stare at my wings on Monday, and
  you've been polite about them ever since. So I've no idea
  what you really think.

2033 Sora: emot 42
  They're too small to fly with, and they molt, and I have
  to cut holes in all my coats. Never mind luck. Just as a
  part of me... do you like them?

2034 Rex: italic
  She's spread them out. And she'll know if I fib.

# Rex does not care for her wings.

2036 Rex: emot 45
  To be truthful, I don't find them pretty. They put me a
  little in mind of a hen.

2037 Sora: emot 60
  A hen. Well, I did ask. Thank you for being honest. I'll
  just fold them up again.

2038 Rex: italic
  Ten years of lessons in tact, and I said 'hen.'

# Rex likes her wings.

2039 Rex: emot 37
  Very much. They go up when you're pleased.

2040 Sora: emot 44
  They don't! Do they? Oh, they're doing it now!

2041 Rex:
  And they fluff out just before you tell Glenn off. I'd
  know what you were thinking from behind.

2042 Sora:
  Thank you, Rex. Nobody ever noticed that but Mom.

# Rex takes his leave.

2043 Rex: emot 37
  It's past one, and I ought to get home. Thank you for
  explaining it all, Sora. You didn't have to.

2044 Sora: emot 44
  Come again. You needn't even be bleeding.

# The east wing. Marisa has been shopping with Mars.

2045 Rex:
  I'm back. Why is the sofa covered in bags?

2046 Marisa:
  I have been shopping. With Mars.

2047 Marisa:
  I went out for one pair of gray socks, and I appear to own
  a hat.

2048 Rex: emot 37
  It suits you. Did you have a nice time? You look as if
  you've been out in a high wind.

2049 Marisa: emot 38
  It was wonderful! He turns everything inside out and
  reviews the seams aloud. He told a mannequin it could do
  better. I forgot to look at my watch!

2050 Rex: emot 44
  And how did the shop bear up? I can't imagine they get
  many customers like him.

2051 Marisa: emot 47
  They adored him. Three assistants, all calling him 'miss'
  and bringing him things.

2052 Rex: emot 55
  Until?

2053 Marisa:
  Until they offered to open an account for the young lady,
  and he filled in 'Mr.'

2054 Rex:
  Did anybody yell? I'd feel better if somebody yelled.

2055 Marisa: emot 44
  One of them dropped a tray of buttons. Another asked him,
  very humbly, who does his collars. On the whole I thought
  they rallied well.

2056 Marisa:
  The manager did take a dress out of his hands and say
  she'd have to have it cleaned. But he was marvelous. He
  just smiled and said 'Pincushion.' He even insisted on
  buying the hanger. Here it is.

2057 Rex: emot 61
  Marisa, this is burned. Look, that's four fingers and a
  thumb, right into the wood. He did this while he was
  smiling?

2058 Marisa: emot 32
  Oh, for heaven's sake. So that's why he paid for it. And I
  was standing there admiring hats.

2059 Rex:
  Is something wrong with him? More than we thought?

2060 Marisa: emot 33
  I don't know! He wasn't pretending, Rex. I know what
  pretending looks like. One second he was hurt, and the
  next he honestly wasn't.

2061 Rex: emot 37
  Perhaps he just gets over things faster than we do. And
  he's had a morning out with a friend who thinks he's
  marvelous. That must count for something.

2062 Marisa: emot 44
  He did say we should go again. I'll keep the hanger.

2063 Marisa: emot 56
  And your morning? Did any homework occur?

2064 Rex: emot 47
  All of it. Also, Autumn has broken up with Glenn. He was
  two hours late for their date, and then he sang. You'd
  better sit down for the rest.

# The east wing, later. What Marisa saw by the lockers.

2065 Marisa:
  Two hours. Under a clock. With the time right there above
  her. I feel quite ill.

2066 Rex: emot 37
  I thought that might be the part that got you.

2067 Marisa: emot 54
  I was unjust to that girl on Thursday. I shall lend her a
  book. There's one on siege engines that always picks me
  up. What kept you after that?

2068 Rex: emot 47
  Sora. I put my foot in it, and she gave me a lesson.

2069 Rex: emot 56
  Did you know that Angels and Demons are the very same
  thing? It's dust from the heroes' crystals. It gets to a
  baby before it's born, anybody's baby, and builds the
  magic right into the bones.

2070 Marisa: emot 61
  Yes, it's chapter two of the biology book. Rex, what
  exactly did you put your foot in?

2071 Rex:
  I told her she'd have six children with wings. Does
  everybody know about that but me?

2072 Marisa: emot 44
  Everybody who did the reading. But she sat you down and
  explained it herself, so I think you may consider that one
  forgiven.

2073 Rex: emot 60
  She was so nice about it, that's what I can't bear. She
  has known since she was nine, Marisa. She's had to be
  sensible about it all that time, and then I blunder in,
  and she's the one who ends up cheering me up.

2074 Marisa: emot 61
  She'll have had a lot of practice. You do realize that
  it's harder on the girls?

2075 Rex: emot 55
  Why should it be? It's just the same for the boys.

2076 Marisa: emot 46
  Oh, Rex. Nobody asks a boy. I have been asked how many
  children I mean to have since I was six, by aunts,
  ambassadors and the woman who tuned the piano. It's what
  people say to girls instead of hello.

2077 Rex: emot 59
  At six? All they ever asked me about was ponies.

2078 Marisa: emot 33
  And Sora gets it too! Only with her they remember halfway
  through, and go all hushed!

2079 Rex: emot 47
  As I did. I got as far as 'you poor.'

2080 Marisa: emot 54
  And there are families who won't let a son marry an Angel
  or a Demon, because the name would stop there. Families
  like ours, chiefly.

2081 Rex: emot 42
  But nobody our age thinks that way, surely?

2082 Marisa:
  They get it from their parents, along with the noses. Take
  what I saw on Wednesday.

2083 Marisa:
  There's a first-year called Linnet, an Angel, with gray
  wings. Three girls from my class were waiting at her
  locker. They had brought her a present.

2084 Rex: emot 40
  Oh, well, there you are! That was kind of them.

2085 Marisa: emot 44
  You really are a very nice person, Rex.

2086 Rex: emot 56
  Why do you say it like that? Wasn't it a present?

2087 Marisa:
  It had pink tissue paper and a bow. She was so pleased.
  She thanked them before she opened it.

2088 Rex: emot 45
  Marisa. What was in it?

2089 Marisa: emot 45
  An empty eggshell, in a doll's bonnet.

2090 Marisa: emot 47
  I'm sorry. I wish I had a different ending for you.

2091 Rex:
  What did she do?

2092 Marisa: emot 54
  She laughed. They were all laughing, so she joined in.
  Then she wrapped it up again and put it carefully in her
  bag, so as not to be rude. She held it level all the way
  down the corridor.

2093 Rex: emot 42
  And what did you do?

2094 Marisa: emot 45
  I stood there composing a remark. It was a very good
  remark. By the time I had it ready, the bell had rung and
  they'd gone. I do that, Rex. I see something wrong, and I
  wait for a suitable moment.

2095 Rex: emot 27
  It's those three who ought to be feeling sick.

2096 Marisa: emot 26
  They are going to. I have their names, the date and rule
  four of the school code, and I'm seeing the Principal
  before class tomorrow. Then I shall ask Linnet to lunch. I
  may wear the hat.

2097 Rex:
  I'll come too, and stand behind you looking like the
  government. Before class, did you say? You had better
  start waking me now.

# September 16.

2098:
  The next week went by in homework and monsters. Glenn
  lived through dodgeball, and every evening at the bell the
  Night Studies Club went out to hunt.

2099:
  Every night the others knocked down a dozen. I sent four
  of them home, and then we all stood and watched the rest
  melt, and nobody looked at me.

2100:
  Monday September 16, 2013

# The cafeteria. Zack makes an offer.

2101 Zack:
  There you are. You eaten? It's barley soup.

2102 Rex:
  Not since the toast, and that was mostly smoke.

2103 Zack: emot 56
  You're getting thin. How's that club of yours doing?

2104 Rex:
  The club is doing splendidly. It has only one weak member,
  but unfortunately he's the point of it.

2105 Zack:
  Thought so. You've been hanging on to my counter all week
  like it was a raft. Tell me.

2106 Rex: emot 47
  I can only send four monsters home a night. Then my magic
  runs dry, and I have to be propped against something. So
  my friends get hurt beating twelve, and eight come back.
  They're terribly nice about it.

2107 Zack: emot 43
  Is that all? You're just hungry! I do a honey oat square
  that puts the magic right back in you. If the club covers
  the groceries, I'll bake you some every day.

2108 Rex: italic, emot 55
  Magic, from a snack. It's a handsome offer. But I was
  brought up never to eat anything that does something.

# Rex accepts.

2110 Rex: emot 37
  Yes, please, and the club tin will pay. So long as they're
  safe. I won't glow, or anything?

2111 Zack: emot 44
  Safe as porridge. There's nothing in them but breakfast.
  It's all in how slow you toast the oats. My gran has one
  every morning, and she's eighty-eight and does her own
  roof. I'm glad you said yes.

# Rex declines, and is talked around.

2112 Rex: emot 60
  It's kind of you, but I must think of my health. I had a
  great-uncle who took a tonic for his magic, and he buzzed
  for the rest of his life.

2113 Zack: emot 41
  Oh. Well, you're right to ask. Those tonics force in more
  than you've got room for. Mine only fills you back to
  where you were, same as a night's sleep. It's oats, honey
  and butter. I wouldn't hurt you.

2114 Rex: emot 37
  Of course you wouldn't. I take it back, Zack. I'd love
  some, and the club tin will pay.

2115 Zack: emot 44
  No harm done. I like a careful eater.

# The first batch is promised.

2116 Zack:
  I'll put a tray in once the rush is over. You'll have your
  first batch by the end of school.

2117 Rex: emot 56
  So soon? You have all these lunches, and then you're the
  chef at the Copper Pot. Why take me on as well?

2118 Zack:
  Can't swing an axe. I'd like to have a hand in it, is all.
  Careful, now. Your tie's in the soup.

2119 Rex: emot 61
  So it is! Oh, and Mars has only just pressed it. I'd
  better go and air it on the roof before he sees.

# The roof. Ruby asks to join.

2120:
  *nibble* *nibble*

2121:
  *munch* ... *munch*

2122 Ruby: italic
  I used to like eating up here by myself. But now they all
  have meetings at lunch, and I've found out what it's like
  with people... I miss them.

2123 Rex:
  Hello, Ruby. Is there room behind that tank for two?

2124 Ruby: emot 38
  Rex! I was just thinking about you all, and then one of
  you came! Why are you wringing your tie?

2125 Rex: emot 55
  Soup. We've deserted you lately, haven't we? It's been all
  rosters and maps. But you could come and find us, you
  know. We're only down the stairs.

2126 Ruby: emot 45
  I did come. On Thursday. You were all laughing, and I
  thought, if I go in, it might stop...

2127 Rex: emot 37
  It would have, for a second, and then everyone would have
  tried to give you their chair. We like a room better with
  you in it, Ruby. I've noticed it often.

2128 Ruby: emot 54
  But it says 'Members' on the door. Somebody took a lot of
  trouble over the M.

2129 Rex:
  That's only to keep out the chess team. When you want
  something, I believe you're allowed to knock and say so.
  It's how I got to go to school.

2130 Rex:
  You could practice on me, if you like. Ask for anything at
  all. I have a bread roll.

2131 Ruby: emot 44
  All right. Knock, knock.

2132 Ruby: emot 50
  I'd like to join the club, please.

2133 Rex: emot 55
  Ah. I'd been expecting you to ask for the roll.

2134 Ruby:
  No, thank you. Just the club.

2135 Rex: emot 47
  To color the maps, do you mean? Or to help Sora?

2136 Ruby: emot 42
  To hunt monsters. Isn't that what it's for?

2137 Rex:
  Well, yes. But they're very alarming, close up.

2138 Ruby: emot 44
  That's all right. So am I.

2139 Rex: italic, emot 45
  What have I done? She says sorry to benches. She'll walk
  up to a Sulk with her sleeves hanging down, and it will be
  my fault for being encouraging.

2140 Rex:
  Have you ever hit anything, Ruby? On purpose?

2141 Ruby: emot 43
  Oh, yes! With lightning! There's a Snatcher that bothers
  the gasworks cats. I do it from my room.

2142 Rex: emot 61
  From your room? How far off is the gasworks?

2143 Ruby: emot 44
  Three streets. I aim between the slats of the shutter.

2144 Rex: emot 37
  Ruby, everyone we've got has to stand close enough to be
  bitten. We have been longing for someone who works at long
  range. Can you do it every time?

2145 Ruby: emot 54
  Of course. It's only drawing a line.

2146 Rex:
  Then I beg your pardon. There's just the trial.

2147 Ruby:
  Oh. Is it a very bad one?

2148 Rex: emot 61
  I'm afraid so. Every recruit who means to fight has to
  beat a real monster. It would be tonight, in Heron Park,
  with Marisa, Mars and Autumn judging. It may be ten feet
  tall, and it will try to eat you.

2149 Ruby: emot 38
  Oh, good! I was afraid it would be an interview.

# A corridor. The first batch.

2150 Zack:
  Rex. First batch. Eight honey oat squares, still warm.
  Hold the box flat.

2151 Rex:
  They smell wonderful. I'll make them last all week.

2152 Zack: emot 30
  No, you won't. They don't keep. By sunup the good's gone
  out of them, and you could tile a floor. One square buys
  one cast, and you chew it properly.

2153 Rex: emot 44
  Yes, Chef. All eight, tonight, and chew.

# The club room. Glenn and Ruby have met before.

2154 Glenn:
  You've got a box and a smile, my liege. What's up?

2155 Rex:
  Ruby may be joining us. She'd be our last member.

2156 Karen: emot 47
  Oh, nice! Sorry, which is Ruby, have I run into her?

2157 Marisa: emot 42
  The quiet girl with the horns and the sketchbook. She
  would make eight, and we own eight mugs, so that would
  close the list. But I can't picture her in a fight. She
  once apologized to my umbrella.

2158 Karen:
  The one with the feet! Under the music room curtain!

2159 Glenn: emot 34
  Good old Ruby! Number thirty-three. We go way back.

2160 Rex: emot 61
  Thirty-three of what? Oh, Glenn. You don't mean to say
  that you've asked her out?

2161 Glenn: emot 58
  It was very respectful! It was last spring. I could see
  she was shy, and I didn't want to crowd her, so I did it
  over the school loudspeaker.

2162 Glenn:
  And she cried, right there in assembly. I've never had
  such a strong review.

2163 Rex:
  What exactly did you say?

2164 Glenn: emot 32
  Nothing fancy. 'Will the girl with the horns please come
  to the front office, where her destiny awaits.'

2165 Rex: emot 47
  Had it struck you at all that she spends her whole life
  trying not to be noticed?

2166 Glenn: emot 36
  Yes! And it was working! I thought, somebody's got to help
  that girl before it's too late!

2167 Marisa: emot 27
  Glenn, attend. The entire school turned around and stared
  at her. Now, why do you think she was crying?

2168 Glenn: emot 59
  Oh no. Oh, I see it now. The poor kid. She didn't know
  where the front office was.

2169 Marisa: emot 55
  ...

2170 Rex: emot 55
  ...

2171 Karen: emot 55
  It is hard to find.

2172 Marisa: emot 60, emot2 64
  I put the answer in the question. I put it right IN.

2173 Rex: emot 46
  There, there. Try breathing into your book.

2174 Glenn: emot 42
  Now Marisa's doing it, and I never even asked her.

2175 Karen: emot 39
  Hang on, it's a joke! Ha ha! Glenn, you're so good!

2176 Glenn:
  Thanks! At what?

2177 Karen:
  How you keep your face all empty like you really don't
  know, because nobody could really not know, my littlest
  brother would know and he eats chalk!

2178 Glenn: emot 27
  Know what? Was it hay fever?

2179 Marisa: emot 45
  He's getting further away. Rex, make him stop.

2180 Glenn: emot 40
  Hold on! Whatever it was, I know how to fix it!

2181 Rex: emot 33
  Is it a quiet word, in private? Say that it is.

2182 Glenn: emot 35
  Even better. When she turns up tonight, I sing her a song
  of welcome, with her name spelled out in the chorus. I can
  borrow the megaphone from the gym.

2183 Marisa: emot 26, emot2 -1
  One, she cried because everyone was looking, and she
  thought you were making fun of her. Two, you will say,
  'Sorry, Ruby.' Three, you will whisper it.

2184 Karen: emot 44
  You two should do this at the school concert.

2185 Glenn:
  Making fun? I'd never! I meant every word. Well, that's
  easy, I'll tell her so. Tiny little voice.

2186 Rex: emot 55
  Thank you, Glenn. That's really all it needs.

2187 Glenn: emot 34
  See, this is why I'm so good with girls. I listen.

2188 Rex:
  Then you must know why Autumn hasn't spoken to you for
  nine days.

2189 Glenn:
  Sure. She's too choked up. I thought I'd give her a chance
  to get it all out, so I'm going to suggest we meet under
  the harbor clock. Around ten. Or so.

2190 Marisa: emot 28
  I AM GOING TO THE LIBRARY TO LIE DOWN!

2191 Rex: emot 45
  Go with her, Karen. No, let her lead. Glenn, those are
  Autumn's boots on the stairs. Don't suggest it.

# The club room, later. Autumn has not forgiven Glenn.

2192 Autumn:
  Rex. Tell the celery he's in my light.

2193 Glenn:
  (Tell her I'm as far under the table as I can get.)

2194 Rex: italic
  Twenty minutes of this. I have now carried sixteen
  messages across a table four feet wide.

2195 Rex: emot 47
  Autumn, I did hope that dodgeball had settled things. He
  traveled such a long way.

2196 Autumn: emot 26
  Dodgeball was for the first hour. He was two hours late.
  Still owes me one.

2197 Rex:
  I see. Is there any way that he could pay it in money, or
  by carrying things?

2198 Glenn: emot 41
  I could take it in installments. Small pinches.

2199 Autumn:
  No. Going to get you back, celery. Won't say how. Won't
  say when. Could be tomorrow, could be at your wedding. You
  just wait for it.

2200 Glenn: emot 56
  For about how long?

2201 Autumn:
  Don't know, do you? Just have to stand there. Looking up
  every time somebody comes around the corner.

2202 Glenn: emot 35
  She thinks I'll have a wedding! That's so nice.

2203 Rex: emot 55
  I think you may have missed the main part of that.

2204 Autumn: emot 28
  Two hours! I had a BRAID in! A man gave me a coin, because
  he thought I was one of those statues! The lady from the
  fish stall brought me out a CHAIR!

2205 Glenn: emot 45
  I didn't know about the chair. I think I'll go fill the
  kettle. At the far tap.

2206 Autumn: emot 32
  Yeah, go. Take your time. Ugh. Look who I'm telling to
  take his time.

2207 Glenn:
  Back in two minutes! Real ones!

2208 Autumn: emot 33
  Right, he's gone. You sign the roster. Put him on the
  sewer outfall till spring.

2209 Rex: emot 60
  Oh, please don't make me part of it.

2210 Autumn: emot 30
  Fine. Just lend me your alarm clocks.

2211 Rex: emot 61
  All of them? What for?

2212 Autumn: emot 29
  Hide them in his room. Floorboards, mattress, inside the
  guitar. Set them ten minutes apart, all night. He'll
  always know what time it is then.

2213 Rex: emot 41
  That's horribly good. But I couldn't, Autumn.

2214 Rex:
  He's my friend. And I'd sleep until Thursday.

2215 Autumn: emot 26
  Thought I was your friend. Whose side are you on?

2216 Rex: italic
  Oh, not sides. Won't somebody come through that door?

2217 Glenn:
  Forgot the kettle. Sides? He's on mine. Right, buddy?

2218 Rex: emot 40
  Glenn! Good! Who'd like to look at a map?

2219 Autumn:
  Put it down, Rex. Me or him. Pick.

2220 Rex: italic, emot 60
  They both look so sure of me. I miss the toad.

2221 Rex: italic
  He hurt her, and she won't let up. What do I say?

# Rex takes Glenn's part.

2223 Rex: emot 55
  I think that Glenn has been punished enough.

2224 Glenn: emot 34
  Ha! A royal pardon! Read it and sweep!

2225 Autumn: emot 33
  Who says what's enough? You weren't the one standing there
  with a coin in your hand!

2226 Rex:
  No. But he didn't do it to be cruel. His watch stopped
  while he was practicing a song for you. Since then you've
  hit him with a fist and a ball, and now you're planning a
  third thing. It's too much.

2227 Glenn:
  Besides, it was one date. It's not like she cared.

2228 Rex: emot 58
  (Glenn, I was winning. Please stop helping.)

2229 Autumn: emot 28
  That's right! Didn't care! Got up at six not to care! And
  YOU can go stick up for him in the corridor!

2230 Rex: emot 27
  I will not. You can't go on flattening a person because he
  has hurt your feelings.

2231 Autumn: emot 32
  Haven't got feelings. Got a list. Had one name on it, and
  now it's got two.

2232 Glenn: italic, emot 45
  She got up at six? For me? And now I've set those two
  fighting. Why do I ever open my mouth?

2233 Rex: emot 61
  Autumn, the edge of the table is coming off.

# Rex takes Autumn's part.

2234 Rex: emot 55
  I'm sorry, Glenn. I'm with Autumn.

2235 Autumn: emot 30
  Hear that? Crown's on my side. First time ever.

2236 Glenn: emot 57
  And to think I gave that man half my eraser.

2237 Rex: emot 33
  You asked her, you picked the time, and you left her
  standing in front of the whole harbor. If she's still
  angry, you caused it, and you must answer for it.

2238 Autumn:
  What he said. Only louder.

2239 Glenn:
  But I apologized! I finished verse three, and I put it in
  her locker! With the chords!

2240 Autumn: emot 27
  It said, 'I'm sorry you were early.' Then it went and
  rhymed that with 'burly.'

2241 Glenn: emot 61
  (Is burly bad? I'd love to be burly.)

2242 Rex: emot 55
  (Try again. Say that you're sorry, say what you did, and
  don't let it rhyme.)

2243 Glenn: emot 47
  I'm sorry I made you wait, Autumn. It was a great braid. I
  wish you'd stayed. Oops. That one did it by itself.

# Rex blames them both.

2244 Rex: emot 27
  Neither. Glenn behaved badly for two hours, and you,
  Autumn, have behaved badly for nine days.

2245 Autumn: emot 26
  Me? Haven't done a thing.

2246 Glenn: emot 33
  Me neither! It was my watch! I was only wearing it!

2247 Autumn:
  And it was the ball that hit him. I just let go.

2248 Rex:
  So a watch and a ball have fallen out, and you two are
  innocent bystanders.

2249 Autumn:
  Yep. Except him.

2250 Glenn: emot 58
  Except her! She's been growling at my lunch!

2251 Autumn: emot 32
  Free country. Ask Rex, it's his.

# Rex calls a halt.

2252 Rex: emot 28
  Oh, that's ENOUGH! Both of you! In four hours we'll be in
  the park, and one of you may have to pull a monster off
  the other, and I will not stand there wondering whether
  you're going to! This ends today!

2253 Rex: emot 47
  I beg your pardon. That was louder than I'd planned. But
  you're two of the first friends I ever had, and I would so
  like to keep the set.

2254 Autumn: emot 33
  All right! Dropped! No revenge. But I'm never going out
  with him again. Not even if he's early.

2255 Glenn: emot 35
  Deal! Honestly, it's a load off. Comrades in arms it is.
  I'll go fill that kettle, to celebrate.

2256 Rex: italic
  It worked. Nobody is hitting anybody. I wonder if I might
  be quietly sick in the map drawer.

2257 Autumn: emot 42
  What happened to the agenda? You've shredded it.

2258 Autumn:
  Really can't stand a fight, can you? Big baby.

2259 Rex: emot 46
  Not a bit. At home, when people were furious, they passed
  each other the salt very slowly. I never had the chance to
  build up a resistance.

2260 Autumn: emot 44
  Pats a Gulper on the head. Scared of a little yelling.

2261 Rex: emot 33
  I didn't mind what the Gulper thought of me!

2262 Autumn:
  And you puff all up, and you yell, and then you say sorry
  for yelling. Like a kitten sneezing. It's cute.

2263 Rex: emot 54
  It's what?

2264 Autumn: emot 50, emot2 65
  ...Acute. Said it's acute. Like the angle.

2265 Autumn:
  Been studying.

2266 Rex: emot 42
  In what way am I like an angle?

2267 Autumn: emot 26
  You're in a corner. Park at eight. Forget this or die.

2268 Rex: italic, emot 44
  Pink, right up to the ponytail. How very charming.

# Heron Park at night. Ruby has taken her trial.

2269 Mars:
  Well! I have never before seen lightning go all the way
  across a lake and then turn left.

2270 Ruby:
  There was a duck.

2271 Autumn:
  That Lamplighter was three hundred yards off! Then you
  froze the pig, and blew two more in a heap on top of it!
  Only asked for one! Never even got off the bench!

2272 Mars: emot 33
  You certainly did. You jumped up and down bellowing 'Get
  him,' and you did it on my foot.

2273 Autumn: emot 44
  Shouldn't wear such long shoes. You're just sore. She's
  got ten times your range, peacock.

2274 Mars:
  I could hit a moth across a lake if I chose! I prefer to
  meet people. And this from a girl whose idea of long range
  is letting go of the axe.

2275 Mars: emot 52
  But it was exquisite, Ruby. All that way, and not a leaf
  singed. Marisa has been holding up a ten from the
  bandstand for quite some time.

2276 Ruby: emot 54
  The second one was crooked. I could do it again.

2277 Autumn:
  Nothing left to do it to. You're in.

2278 Mars:
  Unanimously. Welcome, dear. Why are you looking up?

2279 Ruby: emot 44
  The stars. They're not in stripes, out here.

2280 Mars:
  No, they go all the way across. Take your time.

2281 Rex:
  Congratulations, Ruby! The eighth mug is yours.

2282 Ruby:
  Thank you. Glenn said sorry to me. He whispered it.

2283 Rex: emot 61
  Did he really? Without a tune? Then anything can happen
  tonight. Good heavens, is that whole heap for me? And
  Karen has eight more by the boathouse. Well, I have Zack's
  box, and we'd better find out.

2284 Autumn: emot 30
  They're melting. Quit talking and chew.

2285 Rex: emot 37
  Mmf. Oh, that's good. Now, who's first for home?

# The park, later. Twelve casts.

2286 Marisa:
  Twelve! Rex, that was twelve! I can't believe it!

2287 Rex:
  Hooray.

2288 Autumn:
  Still on his feet, too. Look at him.

2289 Rex:
  Only because my satchel's caught on the railing.

2290 Mars: emot 50
  I did have to borrow a handkerchief at the fifth. We've
  never had a fifth. It went off so nicely.

2291 Marisa: emot 54
  It oughtn't to be possible. Four casts of his own, and
  then one more for every square. From oats.

2292 Marisa:
  I scanned one, and it reads as an ordinary snack. I asked
  Zack for the underlying principle, and he said that you
  have to keep stirring.

2293 Autumn: emot 32
  Don't care how it works. Bring out that sock again and I'm
  getting in the lake.

2294 Mars: emot 47
  Marisa, dear, I think he's asleep with his eyes open.

2295 Marisa: emot 44
  But we've tripled our rate! And twelve may not be the
  ceiling. If Zack baked a larger tray, and Rex ate
  continuously, and we moved him from place to place in some
  sort of barrow...

2296 Rex: emot 45
  Please. One more oat and I shall neigh.

2297 Mars: emot 53
  That settles it. Home to bed, all of you. I'll lead His
  Highness, and somebody find him a blanket.

# October 9.

2298:
  September ran out, and we settled in. Marisa made a roster
  with nights off in it. Ruby stopped knocking before she
  came in. We all knew whose mug was whose, and who liked to
  be walked home but would never ask.

2299:
  Word got around. Watchmen touched their caps to us, and
  somebody left a pie on our gate. In Heron Park there were
  whole nights when nothing came up at all.

2300:
  Wednesday October 9, 2013

# The third dream. Lloyd is not impressed.

2301 Rex:
  Hello? Ah. No floor.

2302 Rex: italic
  And there's the clock, with its limp. It's that dream
  again. After a month, I thought they'd lost my address.

2303 Rex: emot 40
  Allen! Amy! I'm here! Is somebody on the runes?

2304 Amy:
  Off, Allen! There. We've got you, Rex.

2305 Allen:
  Well met! You've filled out. What a gloss on that hair!
  Has somebody been giving you oats?

2306 Rex: emot 37
  Nightly. And I did as you said. I founded a club.

2307 Amy: emot 56
  Did you? Who's in it? Can they fight?

2308 Rex: emot 44
  There are eight of us, with a room and a kettle. We go
  hunting after the bell, and as of last night we have sent
  you a hundred and sixty monsters.

2309 Allen: emot 59
  Eight! And which of you put the tall orange hat on that
  toad? We thought he was their king!

2310 Rex: emot 47
  That's a traffic cone. I'm sorry, I'd have sent a note
  with it if I had known how.

2311 Amy:
  Allen wears it to councils. But Rex, we'd been hoping that
  those were just you practicing.

2312 Rex: emot 37
  Oh, no, that's full speed. I can do twelve a night now. I
  don't like to boast, but there has been a pie.

2313 Allen: emot 61
  Twelve? Oh, dear. Nobody tell Lloyd.

2314 Rex: emot 32
  I'd been rather proud of it until just now.

2315 Lloyd:
  Lloyd can hear you. Move over, I am coming in.

2316 Rex: emot 61
  Oh! How do you do, sir? You're on the fifty.

2317 Lloyd: emot 32
  A hundred and sixty. I had hoped for three times that. I
  have been standing in a marsh for five weeks with forty
  pikemen, receiving them singly.

2318 Rex: emot 40
  But I'm going as fast as I can! There are only twelve
  casts in me, and that makes twelve monsters!

2319 Lloyd: emot 56
  Why should it? When you open a door, do you shut it again
  after each guest?

2320 Rex: emot 42
  We did at home. There was a man who announced them.

2321 Allen: emot 27
  Amy, did you never tell him about heaps?

2322 Amy: emot 33
  I was going to! You spent all our time on the goose!

2323 Rex: emot 61
  Do you mean that I could send several at once?

2324 Lloyd: emot 47
  You could. The effort is all in the opening. Turn your
  hand over and spread the fingers, so. Now say it as you
  would say good night to a whole room.

2325 Rex:
  Homeward. Oh! The ticking has gone all wide.

2326 Allen: emot 37
  That's it! It's just like peas. You can chase them with a
  fork all night, or you can be a spoon.

2327 Amy: emot 44
  That one was very nearly right. Each of them still has to
  be beaten first, mind, so your friends will be busy. But
  pile them up, and it's one cast for the lot.

2328 Rex: emot 55
  Thank you. And while I have you, sir, Amy said that I
  should ask you why there's a hole in time.

# The dream goes on. Wren, the tear, and what it would cost.

2329 Lloyd:
  Because I made it. These two have a sister named Wren. She
  is ten, and in excellent health. In the last hour of the
  war, she was killed.

2330 Allen: emot 27
  She was bringing us water. I'd told her to stay in the
  cart. I should have tied her to it.

2331 Amy: emot 61
  Lloyd had the time crystal. He spent all of it to turn
  back that one hour, and this time I caught her by the
  hood. She lived. And then we heard the sky rip.

2332 Rex: emot 56
  And that's Velloran? All the portals, all those years, out
  of one hour?

2333 Lloyd: emot 45
  Yes. Our beasts fall through to you. When slain, they
  drain back into the tear, and it casts them up whole the
  next night. I borrowed, and your city pays.

2334 Rex:
  Why don't you fall in? And why never in a house?

2335 Lloyd: emot 55
  We three stood at the center, where it is still, and so we
  are shielded. As for homes, people do the same things in
  them every day, until time is worn as smooth as a step. A
  portal can get no grip.

2336 Lloyd:
  The shock ran to the far end of the tear, where a child
  was being born. It left him able to mend it.

2337 Rex: emot 61
  So it might have been anyone? If I'd come ten minutes
  later, some other baby would be standing here? It must be
  the only time I was ever punctual.

2338 Allen: emot 37
  And well done! Your parents must be very proud.

2339 Rex: emot 42
  They never knew. They were the King and Queen, you see,
  and they were assassinated three years ago.

2340 Amy: emot 54
  Oh, Rex. We had no idea. We only ever see you.

2341 Rex:
  It's all right. It was at supper, and it was very quick.
  From the boots in the hall to the end, I don't suppose it
  was as much as five minutes.

2342 Lloyd: emot 37
  They raised a boy who is civil to toads. I have served
  kings who left less behind them, and I should have liked
  to tell them so.

2343 Rex: emot 56
  Thank you. Sir, five minutes is a good deal less than an
  hour. What would it cost? For two people?

2344 Allen:
  Ah, lad. Let's talk about peas some more.

2345 Rex:
  I'd only like to know the price.

2346 Amy: emot 32
  Don't, Lloyd. Say that your crystal's gone, and leave it
  there. He'll lie awake with it for the rest of his life. I
  know I've no right to talk, I got mine back, she's asleep
  in the next tent. But don't.

2347 Lloyd: emot 55
  He is paying for mine. He may see the bill.

2348 Rex: emot 45
  Please.

2349 Lloyd:
  To reach those minutes I must turn back three years. Given
  another crystal, I could. It would tear open every city in
  some century that you will never see. And you would have
  them both, at supper.

2350 Rex: emot 58
  Both. And they'd be just the same? And the other people, I
  wouldn't ever have to meet them, or...

2351 Amy: emot 28
  Rex!

2352 Allen: emot 27
  Let him be. We never even stopped to ask.

2353 Lloyd: emot 61
  Nor did I, and I would do it again. I cannot tell you that
  you would be wrong. Take your time, boy.

2354 Rex: emot 41
  I know of a man who lay all night under a wall, because of
  your one hour. His daughter's in my club. There'd be
  somebody like her, wouldn't there? Thousands of her. And
  nobody would ever tell them why.

2355 Rex: emot 60
  No, then. Thank you for the estimate. I'd have liked them
  to see me catch a tram, that's all.

2356 Allen:
  Who were these killers? Did they know what you can do?

2357 Rex: emot 55
  Three men from this city. They're all in prison. How could
  they have known? I didn't know myself.

2358 Lloyd: emot 32
  Anyone with a Scan might hear the clock in you. And there
  may be those who want the tear left open.

2359 Amy: emot 27
  Somebody always does well out of a war. What if it was you
  they came for, and they missed?

2360 Rex: emot 58
  Me? But one of them looked right at me! He lifted the
  tablecloth, and he said there was nobody there!

2361 Lloyd: emot 33
  Then find out why! You are the only mender we shall ever
  have. If anyone living wants you dead, I must know it. Go
  and question those men.

2362 Allen: emot 56
  Could you bear to? It's like a cellar, you see. You don't
  want to go down, but there's a badger, and... No. I can't
  make it a badger. It's a rotten thing to ask. Is there
  someone who'd go with you?

2363 Rex: emot 45
  Marisa would. She was under the table too. I've spent
  three years trying to forget their voices, but... yes.
  They're held here in town. I'll go today.

2364 Amy: emot 47
  Thank you. Oh, bother, the portal's fading.

2365 Lloyd: emot 37
  Then I will be brief. You gave a better answer than I did,
  Rex. And it is a good hundred and sixty.

2366 Allen: emot 37
  Farewell! Be a spoon!

2367 Amy: emot 44
  And eat some breakfast before you go.

2368 Rex: emot 44
  Give my regards to Wren. I'm glad that she's there.

# The club room. Rex reports the dream.

2369 Rex:
  ...and then my alarms went off. That's most of it.

2370 Ruby:
  What color is Lloyd's coat? The money doesn't say.

2371 Karen:
  And is Allen tall, and does Amy really never miss, and can
  you ask about her grip, and do they have tennis yet,
  because if they don't you could tell them!

2372 Rex: emot 55
  Indigo, and not very. I'll ask about the tennis.

2373 Marisa: emot 61
  Wren! She's in the Chronicle! Lloyd drew up the list of
  the dead himself, and he put her on it, and two pages
  later she is sick at the victory feast. Scholars have
  always called that a misprint.

2374 Marisa:
  It can't have been much of a feast. The war had burned two
  harvests. They'd all have starved if the Venusians, the
  sea people, hadn't come ashore with fish.

2375 Ruby: emot 38
  So she was sick on fish. I'm so glad she got to be!

2376 Marisa: emot 52
  I may write to Professor Ambrose. Just a short note, with
  the word 'misprint' underlined.

2377 Marisa: emot 54
  However. One cast will take a whole group. I have watched
  it a hundred and sixty times, and I missed that.

2378 Rex: emot 47
  I was the one doing it, and I missed it too.

2379 Marisa: emot 41
  But noticing is what I'm for. All those evenings, and all
  those oats. I ought to hand in my notebook.

2380 Karen: emot 44
  You can't, I played a whole match once with the cover
  still on my racket, and you two had no coach or anything,
  and anyway we all watched and we didn't see it!

2381 Ruby: emot 44
  And this way, each one got its own goodbye.

2382 Rex: emot 37
  Thank you, both. Marisa, there's the other matter.

2383 Marisa: emot 56
  The prison. Yes. Visiting is from four until five, and the
  number nine stops at the gate. I have had a list of
  questions for those three men since I was fourteen. Are
  you quite sure that you want to come?

2384 Rex:
  Not at all. We'll go straight after the meeting.

# The club room, after the meeting. Zack drops in.

2385 Zack:
  Brought tonight's squares. Everybody gone? You eaten?

2386 Rex:
  I couldn't manage lunch, I'm afraid. Marisa's fetching our
  coats. Aren't you due at the Copper Pot?

2387 Zack: emot 45
  In a bit. It's a short shift. We have to close at seven,
  so folks can get home ahead of the monsters. Every night I
  take plates off people who aren't done. Hardly ever get to
  ask if they want dessert.

2388 Rex: emot 55
  I'd never thought of that. A whole city, and nobody has
  lingered over dinner for seventeen years.

2389 Zack: emot 44
  That's why I like doing your squares. Every tray's a few
  less out there. Funny, though. It was Velloran that got me
  cooking in the first place.

2390 Rex: emot 61
  Was it? How on earth did it do that?

2391 Zack: emot 56
  It's a bit of a story, and I don't tell it much. But you
  look like you could use something else to think about.
  Have you got ten minutes?

2392 Rex: italic, emot 55
  He'd like to tell it. But my head's at the prison.

# Rex puts him off.

2394 Rex:
  Another day, Zack, if you don't mind.

2395 Zack: emot 47
  Sure. It's not much of a story. Box is on the table.

2396 Rex: italic, emot 41
  He had already pulled out two chairs.

# Zack's story.

2397 Rex: emot 37
  I have, and I'd like to hear it very much.

2398 Zack: emot 44
  Sit, then. It's better sitting.

2399 Zack:
  I was seven. Mom and Dad went across town to see about a
  sofa, and the tram broke down, and the bell caught them.
  They had to stay in a stranger's hall. We didn't know
  that. We just knew they didn't come.

2400 Zack: emot 26
  My sister was four. We'd had nothing since noon, and I
  wasn't allowed the gas. About midnight she quit crying and
  just sat. I didn't like that at all.

2401 Rex: emot 47
  You must have been so frightened. What did you do?

2402 Zack: emot 43
  She had a toy oven! Pink. Ran on a light bulb. I found
  some oats on the bottom shelf, and the end of the honey,
  and I baked them in a tin the size of a playing card. Half
  an hour each. I made eight.

2403 Zack: emot 44
  Raw in the middle, every one. But she ate, and her color
  came back. There was something going by outside the
  shutters, and she only had eyes for that oven.

2404 Zack:
  Folks got in at half past four, and she told them they'd
  missed supper. I couldn't do a thing about what was
  outside. Still can't. But I could do that.

2405 Rex: emot 55
  Eight, with oats and honey. So that's what I've been
  eating all this time. Thank you for telling me, Zack. I
  believe I could manage one now.

2406 Zack: emot 38
  Ha! There you go! They're cooked through, these days.
  She's fourteen now, and she still says they were better
  off the light bulb. Take one for Marisa, too. Wherever
  you're headed, don't go there empty.

# The prison.

2407:
  After school we took the number nine to the prison. We had
  asked to see three men. The guard brought in two, and shut
  the door, and I kept on watching it.

2408:
  Blake never raised his eyes. William, who had lifted the
  tablecloth, told me that it had little blue ships on it.
  He saw it every night. I asked for the Captain. 'But they
  never caught him,' he said.

2409:
  The jailer admitted the rest. The Queen had ordered that
  Marisa and I were not to know. Ever since we came, she had
  kept the town full of police in disguise, all watching for
  the man who fired the gun.

# The east wing at night. The cousins talk it over.

2410 Rex:
  'They've all been caught, Rex.' She sat on my bed and said
  it. She was holding my hand at the time.

2411 Marisa:
  I know. She came to my room next, and used exactly the 
  same words. She must have practiced.

2412 Marisa:
  But you hadn't slept for nine nights, Rex, and that night
  you did. If I had been the one sitting on the bed, I think
  I would have said it too.

2413 Rex: emot 33
  For a week, perhaps! It's been three years! First
  Velloran, and now this. What else am I too delicate to
  hear? Have I got a brother somewhere?

2414 Rex: emot 45
  I'm so tired of being lied to for my own good.

2415 Marisa: emot 42
  You're entitled to be. But she had just buried her
  brother, and the man who shot him was loose. That's what
  the wall was for. And when you asked to leave it, she knew
  all this, and she still said yes.

2416 Marisa:
  You may write and be angry, and I'll check the spelling.
  The urgent question is whether we're in danger.

2417 Rex: emot 47
  I don't believe we are. For five weeks I've been standing
  about in parks at night, with a little crown on my blazer,
  shouting. If the Captain wanted me, he could have had me
  any evening he liked.

2418 Rex:
  And William had never even heard of Homeward.

2419 Marisa: emot 44
  He thought that it was a racehorse. So you may tell Lloyd
  that nobody came for your power. They never gave you a
  thought until he lifted that cloth.

2420 Rex: emot 61
  It was all because we left. They were only Watchmen,
  Marisa. They sent Father a petition every year. And then
  the Captain's little girl slipped out after the bell, to
  look for her cat, and nobody came.

2421 Marisa: emot 54
  So he went around the Watch houses saying that the Crown
  had abandoned the city, until he had turned two tired men
  against their King. It was perfectly true, and it was
  still murder. I've written down both.

2422 Rex: emot 37
  I thought that knowing would be worse. But I thanked
  William for saying nobody was there, and I meant it.

2423 Marisa: emot 44
  I know. I had you by the sleeve, the same as then.

2424 Marisa:
  And we do have our guards. I've worked out which they are.
  The man who has been mending our streetlamp since
  September, and both of the nuns.

2425 Rex: emot 55
  I did wonder about the mustache. Are they any good?

2426 Marisa: emot 41
  I'm sorry to say that I scanned them. The lamp man reads
  104. The nuns are 96 and 110. And the sergeant at the
  prison, who is supposed to be the strongest officer in the
  whole police force, reads 131.

2427 Marisa:
  I kept thinking that I must have dropped a hundred. Karen
  reads 218, and she can't find the gym.

2428 Rex: emot 37
  We've been spoiled. I had come to think that anybody could
  throw a boar across a lake. So the Crown's finest are
  lying in wait to protect us, and the whole force could be
  put to flight by Ruby.

2429 Rex:
  Who would send them each a card afterward.

2430 Marisa: emot 42
  It is odd, when one sees it in a column. Grown officers at
  a hundred, and our friends at two and three. And then
  Mars, all by himself at the top of the page.

2431 Rex: emot 55
  One worry a day. Let's take the nuns some cocoa.

# October 11.

2432:
  Friday October 11, 2013

# The infirmary. Tara appoints herself Royal Matchmaker, to get a rise out of Sora.

2433 Sora:
  There. Try the ankle now, Miss Tara. Gently.

2434 Tara: emot 38
  Ha! Good as new! Better, it's stopped clicking!

2435 Sora: emot 47
  That's two puddings. And next time you want the top of the
  blackboard, please don't use a chair with wheels.

2436 Tara: emot 44
  It was going beautifully until the corridor. You're a
  treasure, Sora. And you've looked at that door four times
  since I said that Rex might look in.

2437 Rex:
  Miss Tara? I came to see how you are. I've brought your
  shoe. It was in the trophy case.

2438 Sora: emot 54
  She'll live. Hello, Rex. You aren't hurt, are you?

2439 Rex: emot 61
  Not at all. But she went down a whole flight of stairs!
  She was still explaining cosines at the bottom!

2440 Tara: emot 45
  Oh dear, was I? Did anyone write it down?

2441 Rex: emot 47
  We thought it might be your last words, so yes.

2442 Tara:
  Twenty-six children I count every morning, and only one of
  them comes to view the remains.

2443 Sora: emot 43
  That's just like Rex! He always thinks of people!

2444 Rex: italic
  Sora's wings have shot up. Miss Tara is watching them.

2445 Tara: emot 60
  He does, and it makes my duty all the sadder. Rex, I have
  had a letter from your aunt.

2446 Rex: emot 37
  Oh, I expect that's because I sent her rather a stiff one
  on Wednesday. If she's changed the subject to socks, you
  may tell her I have plenty.

2447 Rex:
  Or is it my grades? I know there's a potato on my geometry
  test, but that was the triangle.

2448 Tara: emot 30
  It's your future. As your homeroom teacher, I have been
  appointed Royal Matchmaker.

2449 Rex: emot 42, emot2 65
  Royal... As in weddings? As in mine?

2450 Tara: emot 52
  Oh, not for ten years at least. But one has to book.

2451 Sora: emot 45
  He's still at school. He can't even work a toaster.

2452 Tara:
  Hush, Sora, this is state business. Question one.

2453 Tara: emot 51
  One day, when you're quite grown up, should your bride be
  a little younger than you, your own age, or older?

2454 Rex: italic, emot 40
  She's taken a pencil out of her hair! It's official! And
  why has Sora stopped rolling that bandage?

# A little younger.

2456 Rex: emot 27, emot2 -1
  If I must say, a year younger. When I'm thirty.

2457 Tara: emot 56
  Are you sure? Then who would be the grown-up?

2458 Rex:
  I should like to be the one who knows things, for once.

2459 Tara: emot 52
  I don't believe a word. Still, down it goes.

# His own age.

2460 Rex: emot 55, emot2 -1
  My own age, I think. I'd want someone who had been at
  school when I was, and remembered the same things, so that
  we'd never have to explain them.

2461 Rex:
  And I'd like us to have been friends first. Someone kind,
  who tells me the truth when I won't enjoy it. I don't much
  mind about the rest.

2462 Tara: emot 52
  Very sensible. Full marks. Kind, truthful, and in your
  year at school... No, I can't think of a soul.

2463 Tara:
  Can you, Sora? No? Then we'll have to send abroad.

# Older.

2464 Rex: emot 41
  Well, I, um... perhaps a year or so... older?

2465 Tara: emot 50
  Oh, splendid. That does make the paperwork easy.

2466 Rex:
  I only thought that she might know how things work.

2467 Tara: emot 51
  It rules out your whole year. Doesn't it, Sora?

# Sora has had enough.

2468 Sora: emot 28, emot2 63
  That will DO! You can't order somebody for him out of a
  catalog, like a sofa! He's a person! And this is an
  infirmary, and people are trying to be ILL!

2469 Tara: emot 56
  Goodness. Have you some interest in the matter?

2470 Sora: emot 32, emot2 -1
  A medical one. Worry is bad for his digestion.

2471 Tara: emot 51
  And that's why you've tied a knot in the stethoscope?

2472 Sora: emot 27
  I can put that ankle back the way I found it.

2473 Rex: italic, emot 45, emot2 -1
  I've seen Sora take a bicycle spoke out of Glenn without
  raising her voice. What is going on?

2474 Tara: emot 52
  No matter. The palace has settled on Princess Ottoline.

2475 Sora: emot 33
  She's never even met him! She won't know that he says he's
  fine when he isn't! You have to ask him twice!

2476 Tara: emot 49
  She'll learn, poor child. She's at school herself, in the
  Outer Skerries. It's a lonely spot. One boat a year, and
  nothing to eat but gannet.

2477 Sora:
  Then she can stay there and eat it! He's needed here. He
  has a club, and he owes me seven puddings.

2478 Tara: emot 26
  I'm afraid it's a question of herring, Sora. The whole
  treaty hangs on it. He's to finish his education over
  there, so as to get used to the wind.

2479 Tara: emot 51
  So unless anybody here knows a reason why he should
  stay... Some personal reason, that she'd care to say out
  loud... The boat leaves on Monday.

2480 Rex: emot 40
  MONDAY? But I have a library book out!

2481 Sora: emot 28
  He is NOT getting on that boat! I'll put him in
  quarantine! I'll find some mumps and sit him in them!

2482 Tara:
  All that, for one patient? And why would that be, dear?
  Take your time. I have my pencil ready.

2483 Sora: italic, emot 58
  Because I... Oh. Oh, no. Not with him standing there.

2484 Rex: emot 60
  I'd only just learned where all the rooms are.

2485 Tara: emot 53
  Would anyone care to see the Queen's letter?

2486 Sora: emot 27
  Yes, I would. Give it here. ...Miss Tara, this is a coupon
  for cat food.

2487 Rex:
  Is it in code?

2488 Tara: emot 38
  Ha ha ha! Oh, your faces! There's no letter! There's no
  Ottoline! I got the Skerries off a can of fish!

2489 Sora: emot 61
  It was a prank? He's not going?

2490 Rex: emot 42
  Then who is seeing to the herring?

2491 Tara: emot 44
  Nobody's sending you anywhere, Rex. I wouldn't part with
  one of my twenty-six for all the fish in the sea. I had a
  little theory, and I was checking my work.

2492 Sora: emot 27
  It was unkind, and it's fifty puddings. And you're to stay
  on that bed for an hour, with no pencil.

2493 Tara:
  That's fair, and I'm sorry for the fright. But you spend
  all day asking other people where it hurts, Sora. I
  thought somebody should tap your knee for once.

2494 Rex: emot 33
  What theory? Will somebody please tell me what theory?

2495 Sora:
  No. Come along, Rex. Visiting hours are over.

2496 Tara: emot 38
  And she's towing him by the cuff! Worth every stair.

# The Second Hand, after school.

2497 Marisa:
  Our old table. We haven't sat here since the first day.

2498 Rex:
  We kept meaning to. Oh, it's nice to sit down.

2499 Marisa: emot 42
  You look worn out. You have just sugared your napkin.

2500 Rex: emot 46
  It's been a long day. I was engaged for some of it.
