4001 Mars?: Miguel.emot 29
  He can't. Isn't that funny? It's usually me that can't.

4002 Rex:
  Then may I ask who I'm speaking to?

4003 Mars?: Miguel.emot 27
  You know who. You've known since the toast. I heard you
  both whispering, so as not to wake HIM.

4004 Marisa: emot 26
  Whoever you are, that body belongs to a friend of ours.
  What have you done with him?

4005 Rex:
  (Gently, Marisa. The railing's starting to glow.)

4006 Marisa:
  I only want to know whether he is hurt.

4007 Mars?: Miguel.emot 32
  Is he hurt. I've been out for one hour in my whole life,
  and the first thing anybody asks me is if HE's hurt. He's
  where I was. It's dark, and there's nothing to sit on.

4008 Rex: emot 55
  You're right, that was rude of us. May we go out and come
  in again? How do you do? I'm Rex.

4009 Mars?: Miguel.emot 30
  I know. You're number eight thousand and fifty-one.

4010 Miguel: emot 57
  I'm Miguel. I take pins all day long, and I never mind a
  bit.

4011 Marisa: emot 45
  But Miguel was a pincushion. Mars's sister made him out of
  a sock.

4012 Miguel:
  The sock was lucky. It fell to bits. I was just the place
  where things went, only the place could feel it. I kept
  still for years. Then bits of shouting got out. And then
  he went and got me a house.

4013 Miguel: emot 29
  Six buttons. Want to see? You've been dying to. There.

4014 Rex: emot 59
  !!

4015 Marisa: emot 59
  The splinter has gone right through his palm. It has
  roots. They go all the way up his arm.

4016 Miguel: emot 27
  Guess why he got it. He heard me counting. Every night, he
  heard me, and he never once thought, who's that, is he all
  right? He thought, that one's getting full, I'd better get
  a bigger one.

4017 Rex: emot 45
  Those things in your shoulders. There are so many. Is that
  what you were counting?

4018 Miguel: emot 54
  This long one's the seventeenth of May. That's his bones,
  and his ribbon, and the smell of Kira's hand. It's the
  first thing that ever happened to me. I said ow. He heard
  me, and he asked for another pin.

4019 Rex: emot 45
  He was only eight.

4020 Miguel: emot 28
  I was one MINUTE!

4021 Miguel: emot 54
  September second, needle in the thumb. There was a song
  just before, but I didn't get the song. September eighth,
  the dress shop. The lady said she'd have to have it
  cleaned. He was marvelous, wasn't he?

4022 Marisa: emot 60
  I said so. I stood right beside you, admiring hats, and
  then I went home and told Rex how well he had taken it. I
  used that very word.

4023 Miguel: emot 26
  And here's you, Rex. September third, by the sinks. He'd
  thought you liked him, and you screamed, and they all
  giggled in the corridor. It went in under the collarbone.
  It catches when I breathe.

4024 Rex: italic, emot 60
  It's as long as a knitting needle. I watched that one go
  in. I saw the steam stop, and we shook hands.

4025 Rex:
  I'm ashamed of that yell. I was at the time. I did
  apologize for it.

4026 Miguel: emot 27
  To HIM. And he said he'd nowhere to put it. I was right
  there. I'd have had somewhere.

4027 Rex: emot 60
  Then I'm sorry, Miguel. I'm saying it to you.

4028 Miguel: emot 41
  ...It's still in. I always thought it would come out, if
  somebody said that.

4029 Rex: emot 61
  They still hurt? All of them? Now?

4030 Miguel: emot 57
  Eight thousand, five hundred and two. I can't reach them,
  and they don't wear off. Where did you think they'd go? I
  haven't got a pincushion.

4031 Rex: emot 41
  I didn't think. None of us did. Miguel, what are you going
  to do?

4032 Miguel:
  Have my turn.

4033 Miguel: emot 33
  He got the birthday. I got the part where nobody came. He
  got the singing and the warm baths and all of you, and I
  got the bones. He's had nine years, so I get nine years.
  That's fair. And I'm going to

4034 Miguel:
  have some cake. A whole one, with a fork. I've only ever
  had the stomachache.

4035 Autumn:
  Time's up! Marisa, get behind the door!

4036 Miguel: emot 57
  Oh, good. It's the one with the promise.

4037 Autumn:
  Get out of him. Now.

4038 Miguel:
  And go where?

4039 Autumn: emot 27
  Don't care.

4040 Miguel:
  No. I care about you, though. I have to. Every time you
  run in front, he's sick with fright that you'll be killed,
  and he gives it to me. I've been worried about you for
  five years.

4041 Autumn: emot 59
  Shut up. That's his. You don't get to say that.

4042 Miguel:
  It isn't his. He didn't want it.

4043 Miguel: emot 27
  I've got the day you promised, too. You were twelve, on
  the harbor wall. 'If I ever stop being me, Autumn, kill me
  before I burn anybody.' And you spat on your hand. Well,
  go on, then. He's stopped.

4044 Rex: emot 59
  Autumn? That's the promise? You've been carrying that
  about since you were twelve?

4045 Autumn: emot 60
  Mars. Come on, peacock. Look, I've got odd socks on. Say
  something about it.

4046 Miguel:
  He's sitting in the dark being no trouble. He's good at
  that.

4047 Miguel:
  You can't do it. Your axe is going all wobbly. That's only
  because it's his face, though. If I had one of my own,
  you'd have done it by now.

4048 Rex: emot 33
  Nobody is killing anybody! Miguel, come home with us.
  We'll find some way to make room for you both.

4049 Miguel: emot 41
  What if there isn't a way? What if it's him or me, and
  you've got to say? Which?

4050 Miguel: emot 60
  ...It's all right. You needn't make that face. I only
  wanted to check.

4051 Miguel:
  And don't point that hand at me. I was at the lecture, I
  got the boredom. You can't shift anything over a hundred.
  So I'm never going to get tired, not ever, and I'll burn
  anybody who tries to make me.

4052 Autumn: emot 33
  Get back from the edge! That's four floors!

4053 Miguel:
  Don't worry. He won't feel it.

4054 Miguel: emot 49
  I'll get the landing. I always do.

4055 Rex: emot 45
  Miguel! Oh, that noise. ...He's up. He's dragging one
  foot, and making for the gate.

4056 Autumn:
  Drainpipe. Move or get moved!

4057 Rex: emot 33
  Autumn, don't! Not by yourself!

# The garden. Autumn catches up with him.

4058 Autumn:
  Stop! You're not taking him out that gate!

4059 Miguel:
  Don't come close. Let go of my sleeve! It's going up my
  arms, I mean it, it's going up really fast-

4060 Autumn: emot 28, snd_fire
  Give him BACK- Aah! My arm!

4061 Autumn: emot 45
  Mars! Come back! You left your new coat!

4062 Autumn: italic, emot 49
  Had a clear swing. Whole second, wide open. And I went and
  grabbed his sleeve instead. One thing he ever asked me
  for. One thing.

# The others reach her.

4063 Glenn:
  He went right by me! I was in the hedge, for tactics, and
  he was crying, and it was coming out as sparks!

4064 Rex: emot 61
  Autumn, your arm. Hold it out. Frost!

4065 Autumn:
  Leave it. Dad's jacket took the worst. Which way?

4066 Glenn:
  Down the hill and over the tram sheds, and after that he just sort of went out.

4067 Marisa:
  He has turned himself down until I can't see him. He knows
  just what my Scan can do. He's been listening for months.

4068 Rex: emot 49
  He asked me which of them I'd choose. He's nine years old,
  and I stood there and thought about it.

4069 Autumn:
  Easy question.

4070 Marisa: emot 41
  Then why isn't there a mark on Dolores?

4071 Rex:
  Come on. Lean on Glenn, and I'll bring her. Sora has kept
  the lamp lit.

4072:
  Friday December 20, 2013

# Morning. How long Mars's body can last.

4073 Marisa:
  You haven't been to bed. That's yesterday's tie.

4074 Rex:
  I've been trying to remember every time I heard him say
  it. I used to smile, Marisa. I thought it was one of his
  little ways, like the hems. Once I said it myself, when I
  stubbed my toe.

4075 Marisa:
  I told him that I would have the reason by New Year's. I
  nearly had it in October. I wrote, 'Query, where does it
  go?' And he looked so happy that I turned over the page. I
  had never done that before.

4076 Marisa: emot 26
  However. One, we are going to get Mars back.

4077 Rex: emot 26
  Yes. What's two?

4078 Marisa: emot 49
  Two is Miguel. I have nothing under two.

4079 Rex: emot 60
  I keep going over what he said, looking for the place
  where he's wrong. If he'd come to Father for a ruling, I
  think he would have won.

4080 Marisa: emot 54
  He is wrong in one place. He can't have nine years. A body
  bears three hundred, and he is running that one at twice
  as much. I give it two weeks, and then there will be a new
  lake in Halcyon Bay.

4081 Rex: emot 59
  Does he know?

4082 Marisa: emot 60
  I shouldn't think so. It would only feel like hurting, and
  how would he tell?

# Tara counts twenty-five.

4083 Rex:
  ...

4084 Autumn:
  Quit looking at his desk. It's just a desk.

4085 Tara:
  Sorry I'm late, I was sitting in the car. Right. Heads.
  Two, four, six... twenty-four, twenty-five. No, somebody
  moved. Keep still, all of you. Two, four...

4086 Rex: emot 60
  Miss Tara. It's twenty-five.

4087 Tara: emot 60
  I did it in pen, Rex.

4088 Rex: emot 49
  I know. I'm sorry. He's alive, we're sure of that. But he
  went out in the night, and he isn't himself, and we
  couldn't keep hold of him.

4089 Tara: emot 61
  And that sling, Autumn? Did he do that?

4090 Autumn: emot 27
  No. Somebody else. Mars wouldn't.

4091 Tara:
  The Principal has a letter that he sends. He got it out
  this morning, and I've taken it off his desk and lost it.
  I can keep it lost until next term.

4092 Autumn:
  Won't take that long. One way or the other.

4093 Tara: emot 47
  Then I'm not changing the register. He's late, that's all.
  It happens to the best of us. Page ninety.

4094 Rex: italic, emot 60
  She has been writing on the board for a whole minute, and
  there's no chalk in her hand.

# The roof by day. No way to part them, and Glenn has an idea.

4095 Sora:
  ...so I can't cut the splinter out. Marisa drew it for me.
  It has grown into the bone, right up to the shoulder, and
  there isn't any join.

4096 Karen: emot 33
  But it's still a splinter, and I'm really good at
  splinters, I've got four brothers, you don't cut them, you
  just say look, a horse, and then you pull, so couldn't we
  pull, if we all pulled?

4097 Glenn: emot 56
  Say it came out, though. What happens to the little guy?

4098 Sora: emot 60
  He lives in the splinter, but a chip that size can't keep
  him by itself. It's feeding on Mars. Without a body, he
  would go out like a match.

4099 Rex:
  Then it would be killing him. He's nine years old, and he
  has been out of doors once. I won't do it, and I don't
  believe that Mars would thank us.

4100 Karen: emot 47, emot2 62
  Oh. One of mine's nine. He bites, too. Okay, no pulling,
  forget I said pulling, I'm going to stop talking for a
  bit, starting in a second, starting now.

4101 Glenn: emot 33
  So zap him, my liege! Do the thing with the hand!

4102 Rex: emot 32
  Rule one. It only takes what's out of its own time, and
  Miguel was born in an attic half a mile from here. He's
  home already. Rule two, he reads over six hundred, and
  he'll never let himself be spent.

4103 Sora: emot 45
  So he can't stay where he is, and there's nowhere else
  that he can be.

4104 Glenn: emot 54
  See, I think the kid just needs a change of scene. He's
  got his own little box, right? He's all packed. So why
  can't we just mail him somewhere nice? Somebody must have
  a spare room.

4105 Rex: emot 27
  Mail him. Oh, well done, Glenn. Marisa has read twenty
  books, and Sora hasn't slept, and not one of us thought of
  the post office. Shall we poke some holes in the lid? Will
  you write him a song for the trip?

4106 Glenn: emot 46
  Ha. Yeah. I guess it'd be a lot of stamps.

4107 Sora: emot 26
  Rex.

4108 Rex:
  Well, honestly. We have two weeks, and he wants to spend
  them on string.

4109 Karen: emot 39, emot2 -1
  I liked it, Glenn! I got mailed to my aunt's once, well,
  put on a bus, but I had a label!

4110 Glenn: emot 41
  Thanks. Hey, buddy, were you making fun of me just then?
  It's okay. I just can't always tell.

4111 Rex: italic, emot 45
  He was out until four this morning, looking under boats.
  And he really is asking.

# Rex denies it.

4113 Rex: emot 46
  Of course not. I was thinking it through aloud.

4114 Glenn: emot 47
  Oh, good. Because it sounded like when other people do it,
  and you're the one who doesn't.

4115 Rex:
  You must have misheard.

4116 Glenn:
  Sure. It's these headphones. I'll go try the boats again.

# Rex apologizes.

4117 Rex: emot 60
  Yes, I was, and I'm sorry. I'm frightened, and I picked on
  the person who wouldn't hit back. You're the only one of
  us who has wondered where Miguel might like to go.

4118 Glenn: emot 44
  Hey, it's water under the fridge. You're not even good at
  it. You said 'shall.'

4119 Rex:
  Somewhere nice. I don't see how, but I'll keep it in mind,
  I promise.

4120 Glenn:
  That's all I ask. And I might do the song anyway.

# The clubroom. The club votes to search.

4121 Marisa:
  I have cut the city into eight districts. School closes
  today, so we can hunt by daylight as well. The Watch is to
  look out for a lost boy, and on no account to catch him.

4122 Autumn:
  And when we find him?

4123 Rex: emot 41
  We talk to him. He did talk, last night, for as long as we
  listened. He only ran when he saw that we had come for
  somebody else.

4124 Autumn:
  And if talking doesn't work? When the two weeks are up,
  and he's standing next to a hospital?

4125 Rex:
  I don't know yet.

4126 Autumn: emot 49
  I do. Known since I was twelve. He picked me because I
  wouldn't wriggle out of it, and last night I wriggled.
  Won't twice. Don't want to talk about it. Just telling you
  so nobody's surprised.

4127 Marisa: emot 33
  This club does not execute its members!

4128 Autumn: emot 28
  Then find something in a book!

4129 Ruby: emot 26
  Please don't shout. I have something to say, and it's only
  going to come out once.

4130 Ruby: emot 60
  Marisa said hunt. That's what we say for monsters. I know
  how it is when people look at you and start deciding what
  to do about it. He put the chair back. And he's never even
  had a supper.

4131 Rex: emot 56
  What would you do, Ruby?

4132 Ruby: emot 41
  Look for him just as hard. But when I ran away, I didn't
  want to be caught. I wanted somebody to come with a
  sandwich. So I'd bring one...

4133 Marisa: emot 55
  'Search,' then. I have amended it. All in favor of finding
  them, both of them, and bringing a sandwich?

4134 Rex: emot 26
  Aye. Autumn, will you wait until I've tried everything?

4135 Autumn: emot 26
  Till he's about to take the street with him. Not a second
  longer. And you'd better try hard, Rex. You'd better try
  harder than you ever did anything.

4136 Marisa:
  Carried. I have put Mars down as absent, with apologies.

4137 Rex: emot 54
  Where would you start, if you were nine?

4138 Marisa:
  He did tell us. There are thirty-one bakeries.

# Home, after the search. Is time one road or many?

4139 Rex:
  Thirty-one bakeries, nine miles, and one broken window. He
  had taken a single bite out of everything in the shop, and
  left it all. Why would he leave it?

4140 Marisa:
  Take your shoes off. I want to show you something.

4141 Marisa: emot 54
  I went through the Chronicle again. There's no cure in it,
  and no Miguel. But here is Allen, at the peace council. It
  was engraved in 1720, and I've had this copy since I was
  six. Look at his head.

4142 Rex: emot 59
  That's my traffic cone.

4143 Marisa: emot 40
  I colored it in! Eleven years ago, in crayon, and I was
  sent to bed for it! And you didn't send that cone until
  this September!

4144 Rex: emot 42
  So it had arrived already. It was there all my life,
  waiting for me to get around to sending it.

4145 Marisa: emot 54
  Professor Ambrose says that time is many roads, and that
  every change starts a new one. But then it couldn't be in
  my book. There is one road, and whatever you send back has
  always been there.

4146 Rex: emot 56
  Even things I haven't sent yet? Next week's?

4147 Marisa:
  Certainly. They would be three hundred years old. We may
  have known about them all our lives.

4148 Rex: emot 41
  And suppose I didn't? Suppose the moment came, and I lost
  my nerve, and never sent the cone at all?

4149 Marisa: emot 42
  Then it never came. He'd be bareheaded in every copy, and
  I should never have been sent to bed. The road would close
  up behind us, and nobody would know.

4150 Rex: emot 54
  I might. Lloyd put Wren on his list of the dead, because
  he remembered. He was standing at one end of the tear, and
  I'm the other end. So if I ever failed to send something,
  I think that I would

4151 Rex: emot 60
  be the only person in the world to notice that it had
  gone. That would be rather lonely.

4152 Marisa: emot 47
  It's only a hat, Rex. And you did send it.

4153 Rex:
  Yes. I just wish that you'd found the page where it says
  what I do about Mars.

4154 Marisa: emot 49
  So do I. I thought that, if it all came right, somebody would
  have written it down, and I could look up the answer. I
  have been through every history in the house. There's
  nothing left but the nursery shelf.

4155 Rex: emot 47
  Go to bed. I'll sit up, in case he comes by.

4156 Rex:
  And I'll put the sandwich on the step. I've left the
  crusts on. I don't know if he likes them, but nor does he.

# January 1.

4157:
  We searched for twelve days. All that we ever found was
  bakeries, each with its window broken, and one bite gone
  from every cake in the shop.

4158:
  Wednesday January 1, 2014

# The east wing. Time has nearly run out.

4159 Marisa: emot 57
  Happy New Year. The sandwich is still on the step, and
  he broke into another bakery in the night.

4160 Rex: emot 42
  That's the last of them. Why never a second bite?

4161 Marisa: emot 54
  I don't know. But he used to smash the glass, and last
  night it ran down the street. He is getting hotter, Rex,
  and it's Mars that he is burning.

4162 Rex:
  You gave it two weeks. That's Friday.

4163 Marisa: emot 49
  I was being hopeful, and it got into the arithmetic. I
  have done it again without. It's tonight.

4164 Rex:
  And the other sum? How we get them apart?

4165 Marisa:
  ...

4166 Marisa:
  I told him that I'd have his answer by New Year's. I
  said, 'You watch.' I was so pleased with myself.

4167 Rex:
  ...

4168 Rex: emot 26
  It's New Year's until midnight. Get your coat.

# Tinder Street. The others search.

4169 Karen: emot 33
  Mars! Miguel! Either of you! I think we did this street,
  but it was from the other end, so it might not count.

4170 Ruby: emot 42
  He sat here. It's melted. You can see into a kitchen...

4171 Glenn: emot 57
  Stone cold. We're barking up a wild goose.

4172 Sora: emot 45
  Twelve nights of watching other people's suppers. Glenn,
  you're gray. Did you keep your breakfast down?

4173 Glenn: emot 41
  Most of it! For a while!

4174 Karen: emot 41
  If we find him, do we hit him? Because it's Mars's face.

4175 Ruby: emot 26
  We said sandwich. I've made him a new one every day.

4176 Karen:
  Okay. Sandwich first, and then see how it goes.

# The school garden at sunset.

4177 Rex: emot 57
  He's not in the toolshed. Autumn, what's that scraping?

4178 Autumn:
  Whetstone. Sun's going. Keep looking.

4179 Rex:
  You've taken off your sling. Sora said another week.

4180 Autumn:
  Going to need both arms. Drop it.

4181 Marisa: emot 56
  Wait. This is January. Why is the wind hot?

4182 Marisa:
  It's coming from Heron Park.

4183 Rex: emot 26
  Then he's too hot to hide any longer. Find the others.
  I'll get tonight's oat squares from Zack.

# Heron Park. Miguel tries one more cake.

4184 Marisa:
  Eleven o'clock. Six hours in this steam, and I can't
  scan a yard through it. The lake has begun to simmer.

4185 Rex: emot 41
  Autumn, you did say that you'd wait.

4186 Autumn: emot 49
  ...

4187 Autumn:
  Said till he's about to take the street with him.
  There's fish floating in that, Rex. Cooked.

4188 Rex:
  Let me talk to him once more. And if that fails, we'll
  all try to knock him down. Everything else first.

4189 Autumn: emot 26
  Everything else. Then me.

4190 Marisa: emot 61
  Hush, both of you. There's a light by the bench.

4191 Rex:
  (Behind the hedge. Quickly.)

4192 Autumn:
  (What's he got? Is that a box?)

4193:
  ...

4194:
  ...

4195 Marisa:
  (It's a birthday cake. He looks so pleased with it.)

4196 Rex:
  (He keeps blowing out the candle, and it relights.)

4197 Miguel: emot 54
  Right. I did the wish. This one's going to work.

4198 Autumn:
  (Look how careful he's chewing. Can't watch this.)

4199 Miguel: emot 27
  Nothing. Again. You can come out of the hedge now.

4200 Rex:
  !!

4201 Rex: italic
  He never even turned his head. Slowly, then, with my
  hands where he can see them. Autumn is staying put.

4202 Miguel:
  It's a trick, isn't it? Cake. You all just pretend.

4203 Rex: emot 41
  No. That one's lemon. It's supposed to be very good.

4204 Miguel: emot 60
  I've tried two hundred and six, and it's like biting a
  towel. He never sent me any tasting, so I haven't got
  the part that does it. All I've got is the part that
  hurts.

4205 Miguel:
  Nine years I waited for my turn. And it's just the same
  out here, only with wind.

4206 Marisa: emot 26
  Miguel, you read seven hundred, and it's climbing. That
  body will burst by midnight. It will kill you both, and
  take twenty streets with it.

4207 Miguel:
  Is that what that is? I thought it was just more.

4208 Rex: emot 33
  You could let some of it go. Burn it off, over the lake,
  where it can't hurt anybody. Wouldn't you like to?

4209 Miguel: emot 28
  No! It's mine! It's all anybody ever gave me!

4210 Miguel: emot 41
  It's what I'm made of. If I burn it all off, what's
  left? Is there a me underneath? Don't be polite.

4211 Rex: emot 49
  I don't know.

4212 Miguel: emot 26
  Then I'm keeping it.

4213 Rex:
  There are children asleep in those streets.

4214 Miguel: emot 27
  I'm a child. Nobody came running about me.

4215 Miguel: emot 60
  You know what a pincushion does? It holds still. That's
  the whole job. I did it for years. I thought if I was
  really good at it, somebody would come in the end and
  say, that's enough now, you've won.

4216 Rex: emot 60
  And nobody ever came.

4217 Miguel:
  Don't say it like that. How would you know?

4218 Marisa:
  Miguel, please. If you won't stop, Autumn will have to.

4219 Miguel:
  I know. She's behind that hedge with her arm not healed,
  and I'm worried sick. It doesn't mean I'll let her.

4220 Miguel:
  Come on, then. There's only three of you.

4221 Glenn:
  Wrong! The cavalry has come home to roost!

4222 Karen:
  Sorry, I was in front! We're all here!

4223 Marisa: emot 33
  Wear him down, all of you! If we can make him spend it,
  there will be nothing left to burst!

4224 Miguel: emot 57
  Seven against one. That's about what I'm used to.

4225 Rex: italic
  He asked how I'd know. I may be the only person alive
  who does. And all I can think of is to hit him.

4226 Rex: emot 26
  Flat of the blade, everyone. We're taking Mars home.

4227 Miguel: emot 49
  Just Mars. Yes. I thought so.

4228 Everyone:
  For Mars!

# The fight. Autumn and Ruby go first.

4229 Autumn:
  Put the sandwich down, Ruby. I'll take his legs.

4230 Autumn: emot 28, snd_hit2
  TIMBER!

4231 Autumn: snd_fire
  And stay down! SEAR!

4232 Miguel: emot 57
  Was that meant to hurt? I've had worse from his boots.

4233 Ruby: emot 33, snd_fire
  I'll fan it, Autumn. Zephyr! I'm sorry, Miguel!

4234 Miguel:
  You're throwing fire. At me. Thanks, I'll keep it.

4235 Miguel: emot 28, snd_fire
  Here's a real one. That's just ONE seventeenth!

4236 Autumn: italic, emot 59
  Blew us both clean across the path. And he's still
  holding the cake.

# Glenn steps in front of Karen.

4237 Glenn: emot 33
  Our turn, Karen! Same as the sheep! You hit him and run,
  and I'll hit him and run farther!

4238 Karen: emot 28, snd_hit2
  MATCH POINT! Oh no, your face, did that hurt?

4239 Glenn: snd_hit2
  Encore! Karen, you forgot the run! He's aiming at you!

4240 Miguel: emot 27, snd_fire
  Yes, it did. Have it back.

4241 Karen: emot 59
  Glenn? He stepped in front. He was way over there, he
  was safe, his knees were going like anything and he came
  and stepped in front, Glenn, get up!

4242 Glenn:
  Was that me? That doesn't sound like me...

4243 Rex:
  Don't talk. I've got your arms. Karen, keep moving!

4244 Rex:
  Sora! SORA! It's gone right through his coat!

# Behind the hedge, Sora mends Glenn.

4245 Sora: emot 33
  Renew. Give me those oat squares, Rex, I'll need them.
  Look at me, Glenn. You're going to live, and you know I
  don't say it unless it's so. You great, brave, stupid...
  This one's free.

4246 Glenn: emot 59
  Free? Oh no. I AM dying.

4247 Marisa: emot 45
  I was wrong, Rex. He has gone up to eight hundred. What
  he throws comes straight back to him, and every blow
  that we land is one more pin. We're feeding him.

4248 Rex: emot 33
  Then no more blows. We'll catch hold of him and cool him
  down. Glenn, where are you going? Lie still!

# Miguel downs them all, until Mars takes hold of him.

4249 Miguel: emot 42
  You got the green stuff. You fell down, and somebody
  came. Straight away. You didn't even have to shout.

4250 Glenn: emot 41
  She always does. It's mostly to yell.

4251 Miguel: emot 28
  You only had it for a MINUTE! It's not FAIR!

4252 Glenn: emot 28, snd_hit2
  My lance is through his sleeve! He's stuck! Autumn!

4253 Autumn: emot 28, snd_hit2
  Got the other one! Now, Rex!

4254 Rex:
  Ruby, Marisa, Frost! All together, every drop we have!

4255 Ruby: snd_fire
  He's set the tree alight... Quick! Frost!

4256 Miguel: emot 59, snd_ice
  ...

4257 Miguel: emot 49, snd_fire
  ...

4258 Miguel: snd_fire
  ...

4259 Miguel: emot 27, snd_fire
  ...

4260 Marisa:
  The ice is boiling off him! Get down! Everybody, get-

4261 Autumn: emot 45, Glenn.emot 61, snd_fire
  Glenn, let go of the lance! Let GO!

4262 Karen: snd_fire
  It's all purple, I can't find anybody, I can't get up-

4263 Miguel: emot 54
  There. Now you're all lying in the dark, and it hurts,
  and nobody's coming. Now it's even.

4264 Miguel:
  You first, Autumn. You're the one with the promise.

4265 Mars: italic
  Not her. Put my arm down, please.

4266 Miguel: emot 28
  Get off! It's my turn! You never held ANYTHING!

4267 Mars: italic, emot 49
  No, and I shan't be good at it. Autumn, dear, can you
  hear me? I can keep him still for a few minutes. You
  remember what you promised.

4268 Rex:
  That's Mars's voice! He's holding him from inside!

# The lull. Nobody can find another way.

4269 Miguel: emot 61
  No. Not back in there. I only had twelve days.

4270 Rex: emot 45
  Miguel, wait. If you would only let us-

4271 Miguel: emot 60
  I never even found out what lemon is.

4272 Marisa: emot 45
  He's down on his knees. Mars has him by both arms, from
  the inside, and it is taking all that he has.

4273 Sora:
  Everyone's breathing. But Glenn and Karen can't stand,
  and Ruby can barely sit. That was our last try.

4274 Autumn: emot 26
  Cardigan. Number.

4275 Marisa:
  Nine hundred. When Mars loses his grip, it will all go
  at once. Ten minutes, perhaps.

4276 Rex: emot 33
  Then we clear the streets!

4277 Marisa:
  Four thousand people, asleep behind steel shutters, with
  monsters outside? We couldn't clear one.

4278 Autumn:
  Sora. Can you fix him?

4279 Sora: emot 60
  No. Whatever I give him goes to Miguel. I'm sorry.

4280 Autumn:
  And if he's dead first? Does it still go off?

4281 Marisa: emot 60
  Please don't ask me that.

4282 Autumn:
  Asking. Or give me another way. I'll take anything.

4283 Marisa:
  No. It would simply go out. And I can't find another
  way. I have looked and looked.

4284 Rex: emot 61
  Autumn, no. He's your best friend.

4285 Autumn: emot 60
  Why'd you think he asked me?

4286 Autumn: emot 28
  He burned one hand, once, and look what he did to
  himself so it'd never happen again. Now it's twenty
  streets. He's in there hanging on by his nails to give
  me time, and I'm not going to waste it, Rex!

4287 Sora: emot 49
  Then I'll stay where he can see me. He's my patient.

4288 Rex:
  There must be something. Let me think.

4289 Autumn: emot 26
  Said I'd wait till you'd tried everything. Waited. You
  got anything left? Anything at all?

4290 Autumn: emot 60
  Just say so, and I'll put her down. Please. ...No. Okay.
  Give me his ribbon.

4291 Rex: emot 59
  ...

4292 Rex: italic
  Nothing. I'm on the ground, and a pair of boots is going
  by, close enough to touch.

4293 Marisa: italic
  He has gone quite still. I have seen him do that once
  before. I was holding this same sleeve.

# Autumn says goodbye.

4294 Autumn:
  Hey, peacock. It's snowing. You'd like it.

4295 Autumn:
  Brought your ribbon. Can't tie it on, my hands won't, so
  it's by your knee. Still got one pink bit, in front.
  Rest's a mess. Won't tell anybody.

4296 Autumn:
  Never said, but the dresses were good. All of them. Even
  the one with the ducks. Five years of rotten nights, and
  I liked every one, because you were on my left.

4297 Autumn:
  Still owe you two buns. ...Bye, Mars.

4298 Rex: italic
  I have no plan. If I stop her, four thousand people may
  die of it. If I do nothing, it will be over in a moment,
  and nobody will ever blame me. 'Hold still, whatever you
  hear next. You're winning.'

# Rex moves.

4300 Rex:
  STOP!

4301 Autumn:
  ...

# Mars wakes, and will not have Miguel killed.

4302 Autumn: emot 28
  You ran UNDER it! You got between him and Dolores! I
  missed you by an inch, you stupid, stupid-

4303 Marisa: emot 61
  Rex, you moved. You've thought of something. What is it?

4304 Rex: emot 41
  Nothing at all.

4305 Autumn: emot 59
  ...

4306 Autumn: emot 60
  I can't lift her twice, Rex. I can't say all that twice.

4307 Rex: emot 26
  Good. I held still once, and I was told that I was
  winning, and I have had three years to look at the
  prize. I don't care if I'm out. We are all going to
  stand here and think until the very last second.

4308 Rex: italic, emot 45
  Which is in about eight minutes. My knees are going like
  Glenn's, and that speech was all I had.

4309 Marisa: emot 42
  The reading has changed. Rex, look behind you.

4310 Mars:
  ...

4311 Rex:
  Mars? Is that you?

4312 Mars: emot 49
  For the moment. He's crying, so I have the use of the
  mouth. I take it back, Autumn. I was only thinking of
  me, and there are two of us under that axe.

4313 Autumn: emot 33
  He's cooking you alive!

4314 Mars: emot 60
  He can't help it. I've spent twelve days where he lives,
  and every word he told you is true. I did this to him. I
  heard him say ow, and I asked for another pin. I won't
  have him killed for it.

4315 Marisa: emot 60
  Nor would I, Mars. But he can't stay in you, and he
  can't live anywhere else. There is no place in the whole
  world where we could put him.

4316 Rex: emot 60
  And he's so cross, and he has every right to be. Poor
  little wretch. All those pins, and no cake.

4317 Marisa:
  And on New Year's night, of all... Rex? What is it?

4318 Rex: emot 59
  Say that again.

4319 Rex: italic
  Pins, and cake, and New Year's night. The music room, on
  my first day, with a piano going underneath. I asked
  such a silly question.

# Rex hears the rhyme, and the plan follows from the rules.

4320 Rex: emot 54
  'Lantern Boy fell on New Year's night.'

4321 Autumn: emot 42
  Twenty streets, and he's singing.

4322 Rex: emot 40
  'Cross as a cat, and burning bright.' Ruby does him
  orange, and it's always wrong. Because he's violet!

4323 Rex:
  'What pins?' I said. 'Why does he have pins in him?' Go
  on, Mars. You know the next line.

4324 Mars: emot 61
  'They pulled out his pins... and they fed him on cake.'

4325 Marisa: emot 59
  ...

4326 Autumn: emot 59
  ...

4327 Mars:
  ...

4328 Rex:
  Miguel is the Lantern Boy! The heroes hadn't heard of
  him because I hadn't sent him yet. I send him tonight,
  and they make up a song about it. It's like the cone in
  the book. He has always got there!

4329 Autumn: emot 33
  How? Your word only works on stuff from back then!

4330 Rex: emot 33
  But the splinter IS from back then. It came off Allen's
  crystal. I kept wondering how to send Miguel, and I only
  have to send his house.

4331 Marisa: emot 40
  And whatever is lodged in a thing goes with it! You sent
  a toad, and the cone in its head went too. Oh, Rex,
  Miguel is the traffic cone!

4332 Rex:
  And Lloyd has the rest of the crystal in a lantern,
  waiting for a fire. He can live there forever! We're
  going to mail him somewhere nice. Glenn was right.

4333 Autumn: emot 42
  Nobody tell him. What about Mars? It's grown into his
  arm. He get mailed too?

4334 Marisa: emot 45
  No, it will just slip out of him. But Rex, you can't
  lift over a hundred, and he's nine hundred. He won't
  burn it off, in case there's nothing left of him.

4335 Rex: emot 26
  There's a whole boy left. The song says so. And why
  should he do the burning? It was never his pain.

4336 Rex:
  It's yours, Mars. You would have to take back every pin,
  and burn them off yourself. And you couldn't say your
  word, not once.

4337 Mars: emot 41
  I should feel it, you mean. Eight thousand, five hundred
  and two of them, one after another.

4338 Rex:
  Every bit. I'm sorry.

4339 Autumn:
  That'll kill him just as dead!

4340 Marisa: emot 33
  Not if Sora mends him as he goes. It works! It was on
  the nursery shelf all along! Mars, I have your answer,
  and it's still New Year's!

4341 Mars: emot 47
  So it is. Miguel has stopped crying to listen. He says
  that I'll never stand it, and I dare say he's right. But
  he has carried my things long enough.

4342 Rex:
  Aim at the sky. Autumn, can you hold him up?

4343 Autumn: emot 29
  Till it's done. That one I'll promise.

# Mars takes it all back.

4344 Rex:
  Mars burns, Sora mends, and at ninety-nine I send the
  splinter. Sora, can you reach him this time?

4345 Sora: emot 26
  Mend goes to whoever has the hurt. That's why Miguel
  always got it. You'll have to admit that it's yours,
  Mars, or I won't be able to find you.

4346 Rex:
  You two must take turns exactly. Ruby, will you count?

4347 Ruby: emot 26
  I'll tap the lullaby on the railings. Three lines for
  burning, one for mending. Mars breathes when I do.

4348 Rex:
  Marisa will call the numbers. There's the tune, low
  down, just as it ought to be. Whenever you're ready,
  Mars.

4349 Mars: emot 52, snd_fire
  Small ones first, please, Miguel. The needle. The lady
  in the dress shop. Everybody on the tram. Sear!

4350 Rex: emot 33, snd_fire
  It's orange! That's your own fire! Eight hundred!

4351 Rex:
  He's handing them over. But Sora can't get hold of you,
  Mars. You're still smiling. You have to stop smiling.

4352 Rex: emot 45
  Here come the long ones. Autumn has you.

4353 Mars: emot 45, snd_fire
  The seventeenths. Oh, there are so many. I can't. Pin-

4354 Rex: emot 28, snd_fire
  No! Keep it! Five hundred! Mars, keep it!

4355 Rex:
  Say the other thing! You start it and start it, and you
  never get to the end. Finish the sentence, just once!

4356 Mars: emot 60
  It hurts.

4357 Mars: emot 45
  It hurts, Rex! It always did! It hurt when they stared,
  and it hurt when they laughed, and I was frightened, I
  was frightened the whole time, and I want my sisters!

4358 Sora: emot 47, snd_heal
  There you are. I've been waiting years for you to tell
  me where. Renew.

4359 Rex: emot 47
  We heard you. Nobody's looking away. Three hundred!

4360 Rex: emot 61
  I'm next, and I'm... I'm empty. I spent it all on Frost.
  I couldn't send home a button!

4361 Rex: italic, emot 48, snd_fire
  Zack's tin! Sora ate seven, and he bakes eight. Here's
  the last oat square, stuck in the corner. I swallow it
  whole, and I can hear the clock again. Bless him.

4362 Rex: italic, emot 60, snd_fire
  That one was the washroom. I heard my yell go up in it.

# Somebody asks Miguel.

4363 Rex: italic, emot 54
  Two hundred. Ruby hasn't dropped a single beat. Mars is
  howling like a child of eight, and the snow is coming
  down gold all over the park.

4364 Rex: italic, snd_fire
  The last is very small. It's a torn ribbon. Ninety-nine!
  Now, quickly, get him out of there. Homeward!

4365 Rex: emot 59
  !!

4366 Rex: emot 45
  It won't take. ...No. Of course it won't. I only wanted
  him gone. Here we are putting him away somewhere, all
  over again, and nobody has asked if he minds.

4367 Rex: emot 47
  Miguel, you asked me which of you I'd choose. It's both.
  But I won't send you unless you'd like to go. Never mind
  what's fair. What do you want?

4368 Mars: emot 49
  He says, wait, nobody's ever... He says he would like to
  be somewhere that people are glad he came. And is it
  true about the cake?

4369 Rex:
  It's true. They're so glad that we're still singing
  about it. And oh, I do want you to get there.

4370 Mars: emot 60
  He says all right, then. ...I'm sorry, Miguel. You were
  always my favorite, and I never knew that we'd met.

4371 Rex: emot 48, snd_time
  Miguel, you held still the longest of anybody. That's
  enough now. You can move. I've come to say that you've
  won. ...Homeward.

4372 Sora: emot 56
  Open your hand for me, Mars. ...It's only a scar.

4373 Mars: emot 41
  It's so quiet. Did he land?

4374 Rex:
  Somewhere warm, that smelled of lamp oil. A little girl
  said, 'Oh, you poor thing, who did that?'

4375 Mars: emot 47
  Good. She'll be told. Now, what is it that you generally
  say, Rex? ...Ow. Oh, yes, that's very good. OW.

4376 Sora: emot 44, snd_heal
  Beautifully put. Mend. That will be ninety-one puddings.

# Home, before dawn.

4377 Rex: emot 47
  Over, under, and pull. There's your ribbon. It's worse
  than last time, and you're having the sofa.

4378 Marisa:
  I've telephoned Miss Tara. I said 'twenty-six,' and she
  made a noise like our kettle and dropped the phone.

4379 Mars: emot 41
  Would you leave the lamp on again? It turns out that I'm
  afraid of the dark. He must have had that, too.

4380 Rex:
  I'll sit up with it till you wake.

4381 Mars:
  Oh, don't. I had only just stopped crying.

# The last dream.

4382:
  Thursday January 2, 2014

4383 Rex:
  ...

4384 Rex: emot 61
  Oh, no. I'm supposed to be sitting up with somebody.

4385 Lloyd: emot 26
  A boy has fallen into my lantern. He called me a mop.

4386 Rex: emot 40
  He's there? He's all right?

4387 Allen: emot 31
  He bit me! And him a flame! Splendid little fellow!

4388 Rex:
  That's him. Oh, please, tell me everything.

# The heroes say goodbye.

4389 Amy: emot 47
  Wren is pulling out his pins with the sugar tongs.
  They've gone cold, so they come quite easily. He tells
  her the date of each one, and she says, 'Well, that
  wasn't fair,' and he says, 'No, it wasn't.'

4390 Allen:
  And wherever one comes out, there's room for something
  else! He's got smelling already, and ticklish!

4391 Rex:
  Had you any cake?

4392 Amy:
  Only a stale lemon one. He chewed for a long time, and
  then he said, 'Oh.' He's on his third slice.

4393 Allen: emot 47
  Wren hasn't slept a night through since she died, you
  know. He's told her that he'll sit up. He says he knows
  the dark, and it won't get past him. She's making up a
  little song about it.

4394 Rex: emot 48
  I think that it may catch on.

4395 Lloyd: emot 55
  With that splinter the crystal is whole, and I have my
  fire. It is not large, but I never met one less likely
  to give in. The tear is closing. Tonight your bell will
  ring, and nothing will come.

4396 Lloyd:
  It will close on this dream too, so I shall be brief. I
  borrowed one hour, and left the bill to a child who was
  not yet born. You have paid it, and been civil. I should
  have liked to shake you by the hand.

4397 Rex: emot 60
  Then I shan't see you again, any of you. I hadn't
  thought of that. I suppose I shall just go to sleep, and
  it will be morning.

4398 Amy:
  You'll see two of us whenever you have ten crowns.

4399 Allen: emot 41
  It's like this, Rex. Imagine that a friend is a sort of
  barn. No. Suppose you had a goose, a very good goose,
  and it had to go and be three hundred years away...

4400 Amy:
  Go on. I'm not going to help.

4401 Allen: emot 60
  We'll miss you.

4402 Rex: emot 47
  I understood that perfectly. Goodbye. Keep the cone.

4403 Lloyd: emot 37
  Wake up, boy. You have the evening free.

# Morning. An evening has to be filled.

4404 Marisa: emot 57
  You sat up with him for four minutes. I timed it.

4405 Rex: emot 43
  I'm sorry. Mars, it was lemon! He's had three slices!

4406 Mars: emot 48
  Lemon! I always hoped so. Oh, bother, here I go again...

4407 Marisa:
  He has also cried at the sunrise, and over your toast,
  which he says he had been looking forward to.

4408 Mars:
  It had tried so hard.

4409 Rex:
  Then keep the handkerchief out. The tear has shut. There
  won't be any Velloran tonight, or ever again.

4410 Marisa: emot 59
  But the schedule says 'Eight, monsters.' I've had it
  printed through June. What am I to put?

4411 Mars: emot 61
  A whole evening. What does one DO?

4412 Rex:
  I believe that I once mentioned bowling.

4413 Marisa:
  After the bell? Outdoors, to get there? For fun?

4414 Rex:
  Telephone everybody. We meet at five past eight.

4415 Rex: emot 56
  ...What is bowling, exactly?

# Lucky Lanes, after dark.

4416 Glenn: emot 36
  Ten past eight, and nothing's eating us! The owner had
  to go look for the light switch!

4417 Autumn: emot 42
  Keep checking the door. Feels like cutting class.

4418 Mars: emot 43
  These shoes pinch. They're damp, they're two colors, and
  a stranger has been happy in them. I hate them! Isn't it
  marvelous? Somebody ask about my elbow.

4419 Autumn: emot 32
  Nine years, not a peep. Now he's got a list. Had to stop
  twice on the way here so he could be cold.

4420 Glenn:
  You're up, Mars! Just think about all those pins!

4421 Mars: emot 59
  All those what?

4422 Sora: emot 27
  (Glenn. We agreed to call them 'the white things.')

4423 Mars: emot 30
  No, no. I should very much like to hit some.

4424 Autumn:
  Underarm. Mars. You roll it. UNDERARM-

4425:
  *CRASH!*

4426 Glenn:
  A strike! Two lanes over, but a strike!

4427 Mars: emot 28
  I've broken a nail! Autumn, look at it! It HURTS!

4428 Autumn: emot 47
  Yeah? Give it here. Tell me all about it.

# Rex, Karen and Ruby take their turns.

4429 Rex: italic, emot 55
  My turn. I have launched two ships, and it can't be very
  different. One says a few words and lets go.

4430 Marisa: emot 61
  Toward the white things, Rex. On the FORWARD swing-

4431:
  *clonk!*

4432 Karen: emot 39
  Wow, I never saw one go backward, is that extra? Okay,
  me, and it's just straight, right, there's only one way
  it can go, there's even arrows.

4433 Rex: emot 42
  Karen, you're facing the snack bar.

4434 Karen:
  Too late, it's rolling!

4435:
  ...

4436 Karen:
  It came back! It went around by the coats and in at the
  side and got nine! That's exactly how I get to school!

4437:
  ...

4438 Ruby: emot 41
  I'll just set mine down gently. So they have time to get
  used to the idea.

4439 Rex:
  Is it moving?

4440:
  ...

4441 Rex: italic
  It is, just. Zack has come in with a hamper, and had
  time to ask everybody whether they've eaten.

4442 Marisa: emot 61
  Rex, look out of the window. The people across the
  street are taking down their shutters. That man has had
  to go and find a crowbar.

4443 Ruby: emot 40
  All the houses are yellow inside. I never knew...

4444:
  ...

4445 Rex: italic, emot 48
  They're coming out into the road in their slippers. A
  man has a small boy on his shoulders, and is showing him
  where the stars are kept. And behind me, very slowly,
  ten things fall over.

4446 Ruby: emot 45
  Oh no. All of them? Oh, I'm so sorry.

4447 Rex: emot 38
  It's a strike, Ruby. No, you needn't go and help them
  up.

# After the game. Mars lets Autumn off.

4448 Marisa: emot 55
  Final scores. Ruby, two hundred and twelve. Rex, four.

4449 Rex: emot 41
  I thought that the gutters were part of it.

4450 Mars: emot 54
  Autumn, you bowled that whole game holding Dolores.

4451 Autumn: emot 49
  Can't put her down. Don't trust her out of my sight.

4452 Mars: emot 60
  It was a wicked thing to ask, and I asked you because
  you have never told me no. I let you off. I ought to
  have done it five years ago.

4453 Autumn: emot 60
  I'd have done it, Mars. I was doing it.

4454 Mars: emot 47
  I know, dear. I heard what you said about the dresses.

4455 Autumn: emot 58
  That was a goodbye! Doesn't count if you live!

4456 Mars: emot 53
  'Even the one with the ducks.' I'm having it engraved.

4457 Rex: emot 37
  Just think. There's nothing left to be afraid of.

4458 Marisa: emot 44
  No. And it's so nice to have the holiday homework done.

4459 Autumn: emot 59
  ...

4460 Rex: emot 59
  ...

4461 Marisa: emot 42
  Sixty problems, for Monday. It was on the board.

4462 Mars: emot 52
  I was somebody else at the time. I shall bring a note.

4463 Autumn: emot 28
  I was looking for YOU! For twelve days!

4464 Marisa: emot 55
  So was I. I did mine while we walked.

4465 Rex:
  Do you suppose that there's room in the lantern?

4466 Autumn: emot 57
  Sixty. Bring back the sheep.

4467 Mars: emot 43
  Oh, what a horrible sinking feeling, just here! Is that
  dread? Do let's have another game. I want to make it
  last.

# The weeks to February.

4468:
  On Monday Tara counted twenty-six, marked Mars late, and
  counted again for pleasure. On Tuesday she was on time.
  By February the shutters were down all over town, and
  children were sledding on them.

4469:
  The Captain walked into a Watch house and gave his name.
  He had seen a little girl out after dark, calling her
  cat, and he had watched until she found it and went in.

4470:
  Mars wrote to Kira, four pages, mostly blots. And for
  the first time in seventeen years, it was announced, the
  Lantern Dance would be held at night.

4471:
  Monday February 10, 2014

# Rex's bedroom. Whom will he ask?

4472 Rex: italic
  Right.

4473 Rex: italic
  The dance is on Friday.

4474 Rex: italic, emot 41
  At Highmere I would be handed a card with a duchess on
  it. Here, one has to go up and ask.

4475 Rex: italic, emot 37
  Well, I have moved once, so it can be done. A whole
  evening, with the lanterns lit and nothing to fight.
  Whom do I want to spend it next to?

# Marisa's ending. Rex decides to make a list.

4477 Rex: italic, emot 47
  Marisa.

4478 Rex: italic
  That didn't take long. I had hardly finished asking.

4479 Rex: italic
  She asked me at our gate whether I'd still have picked
  her, and I proved that I had, at fourteen. It's a good
  proof. But it is all in the past tense, and she had to
  arrange a whole day at the Pier to get it.

4480 Rex: italic
  She wanted to keep it just as it was for a while, and
  not discuss it. That was in November. I have been not
  discussing it with all my might.

4481 Rex: italic, emot 54
  And there's no Velloran any more. I can catch a tram. On
  Saturday I made a piece of toast, and it was beige.

4482 Rex: italic, emot 47
  I hardly need looking after at all. And I still lie here
  every morning, wide awake, pretending not to have heard
  six alarm clocks, so that she'll knock.

4483 Rex: italic, emot 26
  I'll tell her today. But it can't be a speech. She knows
  that I've been trained.

4484 Rex: italic
  It must be something she can check. Numbered points.

4485 Rex: emot 57
  *sigh*

4486 Rex: italic
  'One.' There. I'll do the rest at breakfast.

# Breakfast.

4487 Marisa: emot 61
  You're up. I haven't knocked yet. Are you ill?

4488 Rex: emot 46
  Not at all. Is there any room on today's schedule?

4489 Marisa:
  Lunch, and after four. What is that, under the jam?

4490 Rex:
  It's a list. It's private. I'm making it myself.

4491 Rex: italic
  She looks as though the toaster had spoken.

# The gate.

4492 Marisa: emot 41
  You gave the conductor the right fare. You didn't even
  look at me first.

4493 Rex: emot 41
  I've been practicing. Marisa, about Friday-

4494 Marisa: emot 55
  Your suit is pressed. You need only tell me whose dress
  it has to go with. There is no hurry, and I don't in the
  least mind who it is.

4495 Rex: emot 58
  Well, as a matter of fact... That is to say, one...

4496 Marisa: emot 49
  I shall be in the library, if you need anything spelled.

4497 Rex: italic, emot 57
  I ran under an axe. Why is this worse?

4498 Rex: italic
  She didn't look back. She always looks back, to check.

# Lunch break. Rex goes to find her.

4499 Rex: italic, emot 26
  Lunch. I have been at it all through math and science,
  and my thumb has smudged the most important part.

4500 Rex: italic
  Never mind. I know that one by heart. To the library.
