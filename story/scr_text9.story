4001 Mars?: Miguel.emot 29
  He can't. Isn't that funny? It's usually me that can't.

4002 Rex: emot 41
  Then may I ask who I'm speaking to?

4003 Mars?: Miguel.emot 27
  You know who. You've known since the toast. I heard you
  both whispering, so as not to wake HIM.

4004 Marisa: emot 26
  Where is Mars? What have you done with him?

4005 Rex:
  (Gently, Marisa. The railing's starting to glow.)

4006 Marisa:
  I only want to know whether he is hurt.

4007 Mars?: Miguel.emot 32
  Is he hurt. I've been out for one hour in my whole life,
  and the first thing anybody asks me is if HE's hurt. He's
  where I was. It's dark, and there's nothing to sit on.

4008 Rex: emot 47
  You're right. We'll start again. How do you do? I'm Rex.

4009 Mars?: Miguel.emot 30
  I know. You're number eight thousand and fifty-one.

4010 Miguel:
  I'm Miguel. I take pins all day long, and I never mind a
  bit.

4011 Marisa: emot 45
  Miguel was a pincushion. He was made out of a sock.

4012 Miguel:
  The sock was lucky. It fell to bits. I was just the place
  where things went, only the place could feel it. For ages
  I couldn't do anything. Then I could shout a bit. And then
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

4017 Rex: emot 60
  Those things in your shoulders. Is that what you count?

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
  just before, but I didn't get the song. September seventh,
  the dress shop. The lady said she'd have to have it
  cleaned. He was marvelous, wasn't he?

4022 Marisa: emot 60
  I said so. I went home and said how well he took it.

4023 Miguel: emot 30
  And here's you, Rex. September third, by the sinks. He'd
  thought you liked him, and you screamed, and they all
  giggled in the corridor. It went in under the collarbone.
  It catches when I breathe.

4024 Rex: italic, emot 60
  It's as long as a knitting needle. I watched that one go
  in. I saw the steam stop, and we shook hands.

4025 Rex: emot 49
  I'm ashamed of that yell. I did apologize.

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
  What do you want? If it's anything that I can get-

4032 Miguel: emot 26
  My turn.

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

4036 Miguel: emot 30
  Oh, good. It's the one with the promise.

4037 Autumn:
  Get out of him. Now.

4038 Miguel:
  And go where?

4039 Autumn: emot 27
  Don't care.

4040 Miguel:
  I know. I care about you, though. I have to. Every time
  you run in front, he's sick with fright that you'll be
  killed, and he gives it to me. I've been worried about you
  for five years.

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
  Autumn? That's what it was?

4045 Autumn: emot 60
  Mars. Come on, Peacock. Say something about my hair.

4046 Miguel:
  He isn't even banging on the door. I banged.

4047 Miguel:
  You can't do it. Your axe is wobbling. That's because it's
  his face. You would if it was mine.

4048 Rex: emot 33
  Nobody is killing anybody! Miguel, come home with us.
  We'll find some way to make room for you both.

4049 Miguel: emot 41
  What if there isn't one? If it's him or me. Which?

4050 Miguel: emot 60
  ...It's all right. I only wanted to check.

4051 Miguel:
  And don't point that hand at me. I was at the lecture, I
  got the boredom. You can't shift anything over a hundred.
  So I'm never going to get tired, not ever, and I'll burn
  anybody who tries to make me.

4052 Autumn: emot 33
  Get back from the edge! That's four floors!

4053 Miguel:
  Don't worry. He won't feel it.

4054 Miguel: emot 29
  I'll get the landing. I always do.

4055 Rex: emot 45
  Miguel! ...He's up. He's limping for the gate.

4056 Autumn: emot 28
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
  Had a clear swing. Whole second, wide open. And I dropped
  her and grabbed his sleeve. One thing he ever asked me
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
  Down the hill and over the tram sheds, and then he just sort of went dark on
  me.

4067 Marisa: emot 45
  He has turned himself down until I can't see him. He knows
  just what my Scan can do. He's been listening for months.

4068 Rex: emot 49
  He asked me which of them I'd choose. He's nine years old,
  and I stood there and thought about it.

4069 Autumn:
  Easy question.

4070 Marisa: emot 41
  Then why is Dolores lying in the flower bed?

4071 Rex:
  Come on. Lean on Glenn. Sora said she'd be up.

4072:
  Friday December 20, 2013

# Morning. How long Mars's body can last.

4073 Marisa:
  You haven't been to bed. That's yesterday's tie.

4074 Rex: emot 49
  I've been trying to remember every time I heard him say
  it. I've got up to forty. I used to smile, Marisa. I
  thought it was one of his little ways, like the hems. Once
  I said it myself, when I stubbed my toe.

4075 Marisa: emot 49
  I told him that I would have the reason by New Year's. I
  nearly had it in October. I wrote, 'Query, where does it
  go?' And he looked so happy that I turned over the page. I
  had never done that before.

4076 Marisa: emot 26
  However. One, we are going to get Mars back.

4077 Rex: emot 26
  Yes. What's two?

4078 Marisa:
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

4084 Autumn: emot 49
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
  I know. He's alive. He went out in the night, and he isn't
  himself, and we couldn't keep him.

4089 Tara: emot 61
  And that sling, Autumn? Did he do that?

4090 Autumn: emot 27
  No. Somebody else. Mars wouldn't.

4091 Tara:
  The Principal has a letter that he sends. He got it out
  this morning, and I've taken it off his desk and lost it.
  I'm good at that. I can probably go on losing it until the
  end of the holidays.

4092 Autumn:
  Won't take that long. One way or the other.

4093 Tara: emot 47
  Then I'm not changing the register. He's late, that's all.
  It happens to the best of us. Page ninety.

4094 Rex: italic, emot 60
  She has been writing on the board for a whole minute, and
  there's no chalk in her hand.

# The roof by day. No way to part them, and Glenn has an idea.

4095 Karen:
  Is this where he stood? The railing's all droopy. Okay, so
  it's a splinter, and I'm really good at splinters, I've
  got four brothers, you just say look, a horse, and then
  you pull, so can't we pull?

4096 Sora: emot 49
  Marisa drew me what she saw. It has grown into the bone,
  Karen, right up to the shoulder. There isn't a knife that
  could find the join. If I pulled it out, a good deal of
  Mars would come with it.

4097 Glenn: emot 56
  Say you could, though. What happens to the little guy?

4098 Sora: emot 60
  He lives in the splinter, but a chip that size can't keep
  him by itself. It's feeding on Mars. Without a body, he
  would go out like a match.

4099 Rex: emot 26
  Then we'd be killing him. He's nine.

4100 Karen: emot 47, emot2 62
  Oh. One of mine's nine. He bites, too. Okay, no pulling,
  forget I said pulling, I'm going to stop talking for a
  bit, starting in a second, starting now.

4101 Glenn: emot 40
  So zap him, my liege! Do the thing with the hand!

4102 Rex: emot 32
  Rule one. It only takes what's out of its own time, and
  Miguel was born in an attic half a mile from here. He's
  home already. Rule two, he reads over six hundred, and
  he'll never let himself be spent.

4103 Sora:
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

4108 Rex: emot 49
  Well, honestly.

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
  Somewhere nice. I'll keep it in mind, I promise.

4120 Glenn:
  That's all I ask. And I might do the song anyway.

# The clubroom. The club votes to search.

4121 Marisa:
  I have cut the city into eight districts. School closes
  today, so we can hunt by daylight as well. The Watch is to
  look out for a lost boy, and on no account to catch him.

4122 Autumn: emot 26
  And when we find him?

4123 Rex: emot 41
  We talk to him.

4124 Autumn:
  Did that. Went great. What about when the two weeks are
  up, and he's standing next to a hospital?

4125 Rex: emot 49
  I don't know yet.

4126 Autumn: emot 49
  I do. Known since I was twelve. He picked me because I
  wouldn't wriggle out of it, and last night I wriggled.
  Won't twice. Don't want to talk about it. Just telling you
  so nobody's surprised.

4127 Marisa: emot 33
  This club does not execute its members!

4128 Autumn:
  Then find something in a book!

4129 Ruby: emot 26
  Please don't shout. I have something to say, and it's only
  going to come out once.

4130 Ruby: emot 60
  You said hunt. That's what we say for the monsters. I know
  how it is when people look at you and start deciding what
  to do about it. He put the chair back. And he's out there
  now, and he's never had a supper.

4131 Rex: emot 47
  What would you do, Ruby?

4132 Ruby: emot 47
  Look just as hard. But bring a sandwich.

4133 Marisa: emot 47
  'Search,' then. I have amended it. All in favor of finding
  them, both of them, and bringing a sandwich?

4134 Rex: emot 26
  Aye. Autumn, will you wait until I've tried everything?

4135 Autumn:
  Till he's about to take the street with him. Not a second
  longer. Best I've got.

4136 Marisa:
  Carried. I have put Mars down as absent, with apologies.

4137 Rex: emot 54
  Where would you start, if you were nine?

4138 Marisa:
  He did tell us. There are thirty-one bakeries.

# Home, after the search. Is time one road or many?

4139 Rex:
  Thirty-one bakeries, and one broken window. He had taken a
  single bite out of everything, and left it all.

4140 Marisa:
  Take your shoes off. I want to show you something.

4141 Marisa: emot 54
  I went through the Chronicle again. There's no cure in it,
  and nobody called Miguel. But here is Allen, at the peace
  council. It was engraved in 1720, and I've had this copy
  since I was six. Look at his head.

4142 Rex: emot 59
  That's my traffic cone.

4143 Marisa: emot 40
  I colored it in! Eleven years ago, in crayon, and I was
  sent to bed for it! And you didn't send that cone until
  this September!

4144 Rex: emot 42
  So it had arrived already. It was there all my life,
  waiting for me to get around to sending it.

4145 Marisa:
  Professor Ambrose says that time is many roads, and that
  every change starts a new one. But then it couldn't be in
  my book. There is one road, and whatever you send back has
  always been there.

4146 Rex: emot 56
  Even things I haven't sent yet? Next week's?

4147 Marisa:
  Certainly. We may have known about them for years.

4148 Rex: emot 41
  And suppose I didn't? Suppose the moment came, and I lost
  my nerve, and never sent the cone at all?

4149 Marisa: emot 42
  Then it never came. He'd be bareheaded in every copy, and
  I should never have been sent to bed. The road would close
  up behind us, and nobody would know.

4150 Rex: emot 54
  Allen and Amy know. They remember the hour when Wren died,
  though it never happened, because they were standing at
  one end of the tear. And I'm the other end. So if I ever
  missed one, I think that I would

4151 Rex: emot 60
  be the only person in the world to notice that it had
  gone. That would be rather lonely.

4152 Marisa:
  It's only a hat, Rex. And you did send it.

4153 Rex:
  Yes. I just wish that you'd found the page where it says
  what I do about Mars.

4154 Marisa: emot 49
  So do I. I thought that if it all came right, somebody would
  have written it down, and I could look up the answer. I
  have been through every history in the house. There is
  nothing left but the nursery shelf.

4155 Rex: emot 47
  Go to bed. I'll sit up, in case he comes by.

4156 Rex:
  And I'll put the sandwich on the step. I've left the
  crusts on. I don't know if he likes them, but nor does he.
