# The library. Marisa has drawn the wrong conclusion.

4501 Marisa: italic
  'Notes for My Successor. Chapter six, His Socks.' It is
  coming along nicely. Whoever he is taking on Friday, she
  will find everything in order.

4502 Marisa: italic, emot 49
  He picked me when he was fourteen. I was so pleased that I
  never asked how long it was good for.

4503 Rex:
  Marisa? You said to come if I needed anything spelled.

4504 Rex:
  Is there an E in the middle of 'irreplaceable'?

4505 Marisa: emot 60
  There is. She must be a remarkable person.

4506 Rex: emot 50
  Oh, she is. She'd have known about the E.

4507 Rex: italic, emot 42
  Why has that made her shut her eyes? It was a hint.

4508 Rex:
  The thing is, it's to be read aloud, and it has to be
  accurate. Would you hear it through for me?

4509 Marisa: emot 59
  You want me to check it. Before you give it to her.

4510 Rex: emot 46
  Well, at about the same time.

4511 Marisa: emot 55
  I see. I am free after four. I shall bring a red pencil.

4512 Rex:
  The roof, then, at sunset. Bring your coat.

4513 Marisa:
  Certainly. Thank you for thinking of me, cousin.

4514 Marisa: italic, emot 60
  'The same time.' So she'll be waiting on the stairs.

4515 Marisa: italic
  I could give him bad advice. I could tell him that girls
  like a long opening section on drainage.

4516 Marisa: italic, emot 49
  No. It will be the best one that anybody ever got.

# The roof at sunset. Rex reads his list.

4517 Rex: italic
  She called me cousin. What can I have done?

4518 Rex: italic, emot 41
  Here she is, pencil first. She has stopped to read the
  notice on the door, and now she's shutting it.

4519 Marisa:
  Begin. I shall stop you where there are errors.

4520 Rex: emot 26
  'One. I can now catch a tram and make toast, and there are
  no more monsters. So I don't need looking after, and none
  of what follows is because I do.'

4521 Marisa: emot 49
  A weak opening. She won't care about your toast.

4522 Rex:
  'Two. When anything happens to me, it doesn't feel
  finished until I've told you.'

4523 Marisa: emot 60
  You've used that. You said it to me, in the cafe. She can
  have the rest, Rex, but that one was MINE.

4524 Rex: italic, emot 59
  She? Oh, good heavens. She thinks there's a she.

4525 Rex: emot 33
  Marisa, put down the pencil and listen to three.

4526 Rex: emot 47
  'Three. You once went to the library the long way, and ate
  a pear. You can skip stones, and you drive a turnip like a
  criminal. Four. I hear all six alarms. I only lie there so
  that you'll knock.'

4527 Marisa: emot 61, emot2 65
  But that's my pear.

4528 Rex: emot 50
  It's all your pear. Five got smudged, but I know it by
  heart. Five is that I love you.

4529 Marisa: emot 59
  ...

4530 Marisa:
  But I have written six chapters. For my successor.

4531 Rex: emot 47
  There isn't one. That's where 'irreplaceable' comes in.

4532 Marisa: emot 41
  And nothing is making you? There's no emergency?

4533 Rex:
  None. It's just a Monday. Were there any errors?

4534 Marisa: emot 47, emot2 64
  I can't tell. Somebody has made you all blurry.

# Side by side. Marisa replies.

4535 Rex:
  You've got my sleeve again. There's a hand at the end of
  it, you know. ...There.

4536 Marisa:
  Three years, and it was only four inches farther on.

4537 Marisa:
  I ought to reply in order. One, I love you too. I have
  checked for other causes, and I've left it overnight, and
  it always comes out the same. Two is also that I love you,
  but I felt it twice.

4538 Rex:
  The sun's nearly gone. Ought we to go in?

4539 Marisa:
  Five minutes. I am being happy, and I want to finish.

# The roof after dark. The door has locked itself.

4540 Rex:
  That was a good five minutes. It's ten past nine.

4541 Rex: emot 61
  Marisa, this door doesn't open from the outside.

4542 Marisa: emot 45
  It said 'Please Shut the Door,' so I shut it. Oh, I am
  never going to read another sign as long as I live.

4543 Rex:
  Hello! Help! ...It's no good, the whole town is out
  enjoying itself. That man waved.

4544 Marisa: emot 54
  Then we are here until morning. That vent is over the
  boiler, so it's warm. Put your coat on and sit down.

4545 Rex:
  You're very calm. This wasn't on the schedule.

4546 Marisa: emot 44
  No. I keep waiting to mind.

4547 Rex: emot 37
  ...

4548 Rex:
  Oh! There was a six. Will you come to the dance with me?

4549 Marisa:
  Yes. I had your suit pressed to go with green, in case.

4550 Marisa:
  Now hush, I must do my list. Twenty, Rex is all right.

4551 Rex: emot 47
  May I do twenty-one? I saw the strip that you pasted on,
  and I'd like it to be my job. Is Marisa all right?

4552 Marisa: emot 48
  She has a cold nose and no supper. ...Check.

# February 11. Somebody is searching the school.

4553:
  Tuesday February 11, 2014

4554:
  ...

4555:
  ...

4556 ???:
  Not in the pond. Not in the boiler room. Oh, please...

4557 ???:
  Who's shut this? Come ON, you wretched thing. There!

4558 ???:
  Two coats, two scarves, both snoring. WAKE UP!

# The roof in the morning. Tara's count has come up short.

4559 Tara:
  Twenty-five, Rex. I came in on time, with a song in my
  heart, and I counted, and I got twenty-five. I thought
  we'd finished with that. I have been IN the pond.

4560 Rex: emot 60
  Oh, Miss Tara, I'm so sorry. We were locked out.

4561 Tara: emot 47
  Well, you're found. Twenty-six. And you can let go of each
  other's mittens now, nobody's going to fall off.

4562 Rex: emot 55, emot2 65
  ...

4563 Marisa: emot 55, emot2 65
  ...

4564 Rex:
  We'd rather not, if it's all the same.

4565 Tara: emot 43
  Oh! OH! Since September I've watched that girl strangle
  bookmarks! I'm so happy! Detention, both of you!

4566 Marisa: emot 56, emot2 -1
  I have never had one. Would it be in the same room?

4567 Rex: emot 41, emot2 -1
  Marisa, I don't know how to tell you this. You're late.

4568 Marisa: emot 40
  So I am. I have missed roll call and half of chemistry. I
  slept for nine hours against a vent, without once waking
  up to see if you were breathing, and the world has simply
  gone on by itself!

4569 Rex: emot 38
  So it has. I'll get the door. Don't read it.

# The corridor, outside Marisa's class.

4570 Marisa:
  This is 2-A. How do I look? Be accurate.

4571 Rex:
  You have the pattern of the vent on one cheek.

4572 Marisa: emot 46
  And you have a leaf in your ear. No, I shall leave it
  there. I am trying not to manage you.

4573 Rex:
  What will you do with the six chapters?

4574 Marisa:
  You may have them. You'll learn a lot about your socks.

4575 Rex: emot 41
  It's three hours until lunch. Was it always?

4576 Marisa: emot 50
  I am one wall away. Knock twice if anything happens.

4577 Rex:
  And if nothing does, and I'm only thinking about you?

4578 Marisa:
  Then three times. I should like to be kept informed.

4579 Marisa:
  (Rex, my whole class is looking through the glass.)

4580 Rex: emot 50
  (Then I'll be quick. Which cheek hasn't got the vent?)

4581:
  *peck*

4582 Rex:
  You've dropped your book. Marisa, you're standing on it.

# The rest of the week.

4583:
  By Thursday the plaster between 2-A and 2-B had begun to
  come down. We wrote to my aunt to explain matters, and
  this time we read her answer at once. It said, 'I know,
  dears. Wear your undershirts.'

4584:
  Friday February 14, 2014

# The Lantern Dance. Marisa has brought no list.

4585 Rex:
  Look at all the lanterns, with real dark behind them!
  Well, what's first? Where's the schedule?

4586 Marisa: emot 44
  At home, under the short leg of the kitchen table. I don't
  know what happens next, Rex. I haven't the faintest idea.
  It's better than the teacups.

4587 Rex: emot 50
  Then I'll talk, because you look so nice that I'm nervous.
  I get it from Father. Once he had started a story, nobody
  could get a word in.

4588 Marisa: emot 47
  I remember. I have wished every day since that I had been
  rude enough to interrupt him.

4589 Rex:
  And you never did hear the end of the pigeon. It seems
  that it sat on him for most of a parade, and when the band
  struck up, what do you think it-

4590 Marisa: emot 50
  Excuse me, Rex. I am interrupting.

4591: Rex.emot 37
  ...

4592:
  ...

4593:
  ...

4594 Marisa: emot2 65
  I have kissed you in the middle of a sentence. Do go on.

4595 Rex: emot2 65
  Never mind.

# Mars's ending. Rex's bedroom.

4596 Rex: italic, emot 37
  Mars. It's no romance, and the duchesses would be baffled,
  but he was my first friend here, and I've never been bored
  beside him.

4597 Rex: italic, emot 42
  It's odd that he hasn't mentioned what he's wearing.

# Class 2-B. Stares have begun to sting, and Rex gives his word.

4598 Rex:
  Good morning. I've come to ask what you're wearing on
  Friday, so that I can be told I clash with it.

4599 Mars: emot 49
  ...

4600 Rex: emot 61
  What's in the bag? Mars, those are school trousers.

4601 Mars:
  ...

4602 Rex:
  You said that they were the color of a waiting room.

4603 Mars: emot 47
  They're very hard-wearing. The man in the shop said so.

4604 Rex: emot 26
  What has happened?

4605 Mars: emot 49
  Only the tram. A woman looked at my skirt, and then at me,
  and moved her little boy to her other side. She does it
  every morning. I used to think her so funny.

4606 Rex:
  You told me once that it was like living with a draft.

4607 Mars: emot 60
  Yes. But I had Miguel then, lying along the bottom of the
  door, poor scrap.

4608 Mars: emot 45
  And it stays in all DAY, Rex! I thought that one felt a
  thing and it was over! I had her all through civics!

4609 Rex: emot 47
  They do wear off. It generally takes about a week.

4610 Mars:
  A week! Each? How does anybody get anything done?

4611 Rex:
  Slowly. Is this about Friday?

4612 Mars: emot 49
  Three hundred people, with lanterns to see me by. I have
  made the loveliest dress of my life, and I can't get it as
  far as the front door. I'm a coward, it turns out.

4613 Rex: emot 54
  Do you want to wear the trousers? You may, you know.

4614 Mars:
  I loathe them. I should just like one day off.

4615 Rex:
  Then come to the dance with me, as my friend. And all day
  Friday, I'll see to it that nobody looks at you.

4616 Mars:
  How? Is there a decree?

4617 Rex: emot 44
  They can look at me instead. I'll wear whatever you sew.

4618 Mars:
  You don't mean that. You mean a daring necktie.

4619 Rex:
  Anything at all, from breakfast on. You have my word.

4620 Mars: emot 54
  ...

4621 Rex: emot 41
  Why are you looking at the school flag?

4622 Mars: emot 51
  Was I? Dear little Pip the Lark. Arms out, please.

4623 Rex:
  I was thinking of a gown, perhaps. Something in navy.

4624 Mars: emot 53
  I'm sure you were. How do you feel about yellow?

4625 Rex:
  In moderation. That tape isn't touching me, Mars. You're
  measuring a foot out from my stomach.

4626 Mars:
  It's called ease. Do you use your elbows much?

4627 Rex:
  Now and then. May I ask what-

4628 Mars:
  You may not. Run along, I have a mile of plush to find.

4629 Mars: italic, emot 48
  He really would. Oh, I hope this one lasts a week too.

# February 14, very early.

4630:
  Friday February 14, 2014

4631:
  ...

4632: snd_knock
  *knock* *knock* *knock*

4633:
  ...

4634: snd_knock
  *knock* *knock* *knock*

# Rex's bedroom. Mars delivers.

4635 Rex:
  It's ten to six, Marisa. Even the clocks aren't up.

4636 Mars:
  Happy Friday! I've brought you a present.

4637 Rex: emot 61
  You've brought me a mattress. How did it get upstairs?

4638 Mars: emot 43
  Four nights' work. I pricked myself nineteen times, and
  said a different word for each. Undo the string!

4639 Rex:
  It's very soft. It's very... Is this a sleeve?

4640 Mars:
  In a sense.

4641 Rex: emot 59
  It's looking at me. It's looking at me AND the window.

4642 Mars: emot 51
  The eyes were done rather late on Wednesday.

4643 Rex:
  Mars, this is a beak. Where does my face go?

4644 Mars:
  You've answered your own question.

4645 Rex: emot 33
  I had prepared myself for a gown! I've been practicing the
  stairs in a curtain!

4646 Mars:
  You'd look sweet in a gown, and they would soon get over
  it. I needed something that would stop a horse.

4647 Rex: emot 57
  It has its own little tie.

4648 Mars: emot 41
  You can say no, Rex. I did get rather carried away.

4649 Rex: emot 26
  Wait in the hall. Which end does one go in?

# The east wing. Marisa meets Pip the Lark.

4650 Marisa:
  ...

4651 Marisa: italic, emot 42
  Something has been coming downstairs since seven.

4652 Marisa: italic
  It goes flump, and then it apologizes.

4653 Rex:
  ...

4654 Marisa: emot 59
  Two things. One... No. I can't get as far as one.

4655 Rex: CRex.emot 27
  I am Pip the Lark, mascot of Larkspur Academy, and I would
  like some toast.

4656 Mars: emot 53
  That wing is wired to wave. He can't put it down.

4657 Marisa: emot 46
  How practical. I shall take the later tram. Excuse me, I
  have to go and make a noise in the pantry.

4658 Mars:
  She didn't look at me once. Rex, it's going to WORK.

4659 Rex: CRex.emot 41
  I'm so glad. Do I pay full fare, or go as poultry?

# The corridor. The joke wears thin.

4660 Autumn:
  Thought we'd sent all those back.

4661 Rex:
  Good morning, Autumn. I'm not waving, it's the wire.

4662 Mars: emot 43
  You should have seen the tram! My woman snatched her
  little boy away from HIM, and put him next to ME!

4663 Autumn: emot 59
  ...

4664 Autumn: emot 31
  HA! The legs! It's got little stripy LEGS!

4665 Mars:
  Hand knitted. Show her the tail, Your Highness.

4666 Rex: CRex.emot 45, CRex.emot2 62
  I can't, there's a first-year holding on to it. And sixty
  more behind him, taking pictures.

4667 Autumn: emot 26
  Huh. They're not all laughing nice. Want them moved?

4668 Mars: emot 41
  It is rather a lot of people. Are you all right in there?

4669 Rex: CRex.emot 47
  Perfectly! Why shouldn't I be?

4670 Glenn:
  Pip! It's PIP! Sir, I'm a huge fan. I have your mug.

4671 Glenn:
  Wait till I tell Rex I met you. He'll be so jealous.

4672 Glenn: emot 59
  Hang on. That's him in your mouth. YOU ATE MY LIEGE!

4673 Rex: CRex.emot 27, CRex.emot2 -1
  Glenn, let go of my beak. I'm in here on purpose.

4674 Glenn: emot 44
  Oh, good! Then don't you mind those seniors. I told them,
  he's not a freak, and he's not showing off, and his mom
  and dad would NOT be glad they're missing it.

4675 Rex: CRex.emot 60
  I hadn't heard that one. Would you excuse me a moment?

4676 Glenn: emot 45
  Oh, no. I let the cat out of the frying pan.

4677 Mars: emot 60
  'Perfectly! Why shouldn't I be?' And I believed him.
  Autumn, I INVENTED that.

4678 Autumn: emot 29
  Go get him, peacock. Glenn, point me at those seniors.

# The boys' washroom, the other way around.

4679 Rex: italic
  I thought it would be the laughing, but one can join in
  with that. It's the ones who say something behind a hand.
  And I've had one morning of it, for a joke. He gets it for
  the thing he loves best.

4680 Rex: italic
  I would wash my face, but I can't reach the tap.

4681 Mars:
  Now, don't scream, but I think that one of us is in the
  wrong room. It's a little man on the door.

4682 Rex: CRex.emot 58
  Mars! I'm just coming. It doesn't hurt in the least!

4683 Mars: emot 26
  Oh, no, you don't. I know where that leads. Say the other
  thing, Rex. I had to, in front of everybody.

4684 Rex: CRex.emot 47
  It hurts. It's horrid. And you have had it every day since
  New Year's, and still tied that ribbon. Don't ever tell me
  again that you're a coward.

4685 Mars: emot 48
  ...

4686 Mars: emot 47
  It takes about a week, I'm told. You can come and have it
  at my house. Now blow. ...No, dear, your own nose.

4687 Rex: CRex.emot 38
  Ha! Oh, don't make me laugh, it sets the eyes off!

# The gate, after school. A parcel has come from Kira.

4688 Rex:
  Elbows! How I've missed them. But I'd have kept it on for
  the dance, you know. I did give my word.

4689 Mars: emot 53
  I know. But I've had my day off, and by lunch I was
  getting quite cross. Sixty hours in this pinafore, and not
  one person had the decency to be shocked.

4690 Rex: emot 44
  Then it's the dress tonight? What about the trousers?

4691 Mars: emot 50
  I stuffed your tail with them. Besides, I have to have
  something to go with this. It came from up north.

4692 Rex: emot 61
  A ribbon. All the stitches lean the wrong way. Oh, Mars.
  It was sewn left-handed.

4693 Mars: emot 48
  Kira can't sew a bit. The last thing I screamed at her,
  when she tore mine off, was 'Give it back.' And look at
  the label. She has just put, 'Here.'

4694 Rex: emot 47
  Chin up, then. Over, under, and pull. It's nearly a bow.

4695 Mars: emot 47
  It would hold a boat. No, leave it just so. They're all
  going to stare tonight, and I shall feel every one.

4696 Rex: emot 44
  And I shall want to hear about each of them. But that's
  our tram, and you've hair to do. Shouldn't we run?

4697 Mars: emot 53
  In these pleats? Give me your arm, Rex. We shall arrive.

# Autumn's ending. Rex's bedroom.

4698 Rex: italic, emot 46
  Autumn. Heaven help me.

4699 Rex: italic
  She hasn't threatened me in weeks. Yesterday she said
  'excuse me' in a doorway. I can't bear it.

4700 Rex: italic, emot 54
  If I ask her nicely, she'll say no nicely. So I had better
  not ask nicely. Where are my gloves?

# The roof. Rex calls her out.

4701 Rex:
  So this is where you've been having lunch.

4702 Autumn: emot 49
  Sorry. You want the bench? Can go someplace else.

4703 Rex:
  No, thank you. Have you two made it up yet?

4704 Rex: italic, emot 60
  She shakes her head. She never speaks to Dolores now. She
  just holds her, as if she might go off.

4705 Rex: emot 26
  Then you leave me no choice. Take that!

4706 Rex: italic, emot 45
  It was meant to land at her feet. It's in her soup.

4707 Autumn:
  Dropped your glove.

4708 Rex: emot 33
  I flung it. I, Rex, Prince of Orrery, say that you have
  gone soft, and I challenge you to a duel. Friday at eight,
  at the Assembly Rooms.

4709 Rex: italic
  Nothing. Come on, Autumn. Please be in there.

4710 Autumn:
  Don't fight now, Rex. Nearly took your head off once.

4711 Rex: emot 30
  I quite understand. I shall just tell everybody that you
  were scared, and that I won.

4712 Rex: italic, emot 40
  There! The spoon is bending!

4713 Rex:
  The weapon is the waltz. First to fall over loses.

4714 Autumn: emot 33, emot2 65
  That's the DANCE! You sneaky little- You're asking me to
  the dance! With a GLOVE! I'll fold you in half!

4715 Rex: emot 43
  Oh, I have missed that. Lengthwise, or across?

4716 Autumn: emot 47, emot2 -1
  Across. ...Why me? There's nice ones.

4717 Rex: emot 47
  I know, I've met them. I kept wondering where you were.

4718 Autumn: emot 41
  Last time I did my hair for somebody, stood under a clock
  two hours. Not doing that again.

4719 Rex:
  Then I'll be there at six.

4720 Autumn: emot 30
  Eight's fine. Bring a doctor.

4721 Autumn:
  And I'm keeping the glove. It's had my soup.

# February 14.

4722:
  Friday February 14, 2014

# The Lantern Dance. The duelists meet.

4723 Autumn:
  Janitor says you've been standing here since five.

4724 Rex: emot 50
  He brought me out a chair. Oh, you did the braid.

4725 Rex: italic
  And her father's jacket, with the buttons polished. I had
  a compliment ready, and I can't find it anywhere.

4726 Autumn: emot 27
  Quit looking. So how's it start? Where do I hit you?

4727 Rex: emot 46
  One hand on my shoulder. ...Or a lemonade first, yes.

# Later. She has been putting it off.

4728 Autumn:
  Could get another lemonade.

4729 Rex: emot 47
  You've had nine. It's the last waltz, Autumn. Dolores can
  sit this one out. Give her to the janitor.

4730 Autumn: emot 49
  Fine. Your funeral. ...Didn't mean that. Come on.

# They dance, badly. It comes out behind a smile kept up for Mars.

4731 Rex:
  One, two, three. One, two, ow. That's a point to you.

4732 Autumn:
  Ha! Got the other foot, too! Might be good at this!

4733 Rex:
  You're laughing! I'd give a toe for that, and I believe I
  have. You can hold on tighter, you know.

4734 Autumn:
  No. You saw what these hands did. ...Keep smiling.

4735 Rex: italic
  She's grinning at my neck, just where the axe went by.

4736 Rex:
  Why must I? Oh. Mars is watching us. But Autumn, he let
  you off weeks ago.

4737 Autumn:
  Yeah, and he thinks it worked, so show some teeth. I
  swung, Rex. Best friend I've got, on his knees, and I said
  goodbye and I swung. Turns out I can.

4738 Autumn:
  What kind of person does that? Who's ever going to want me
  holding on to him, after?

4739 Rex:
  I do. Steer us behind that pillar, where he can't see.

# At the edge of the floor. Rex shows his work.

4740 Autumn:
  Don't be nice. Had nice from everybody. Doesn't help.

4741 Rex: emot 26
  Then I'll do math. I was directly under that swing.
  Dolores weighs thirty pounds, I gave you no warning at
  all, and you missed me by an inch. I've worked it out over
  and over, and it can't be done.

4742 Autumn:
  Did it, though.

4743 Rex: emot 47
  Yes. So half of you must have been pulling her back
  already, with all its might, and only needed somebody to
  say stop. It's the one way that it comes out.

4744 Autumn: emot 59
  Arms ached for a week. Wrong side, though. The side you
  lift with. Never could figure out why.

4745 Rex: emot 37
  There you are. You've been doing this sum for six weeks,
  and leaving out the minus sign. You always do.

4746 Autumn: emot 61
  Oh.

4747 Rex: emot 50
  So those are the hands that missed me, and I'm very fond
  of them. I'm in love with the rest of you, too.

4748 Autumn: emot 58
  You can't just- In the middle of a DUEL?

4749 Rex:
  You needn't answer. I know you don't make speeches.

4750 Autumn: emot 50
  Still got your swan. Get it out every night and look at
  it. Told Karen I like swans. Don't even like swans, Rex.
  They're horrible. It's you. Love you. Shut up.

4751 Rex: emot 47
  That is the sweetest thing I ever heard. But then you are
  sweet. You're custard all the way through.

4752 Autumn: emot2 64
  ...

4753 Autumn: emot 48
  Say that again and I'll... Just say it again.

4754 Rex: emot 47, emot2 64
  You're sweet. And now you're holding on, and those are my
  ribs, and I think we're going over-

4755 Rex: emot 38
  ...I hit the floor first. You win.

# May 14.

4756:
  Wednesday May 14, 2014

# The gate. Autumn and Dolores are friends again.

4757 Autumn:
  Move or get moved! ...Not you. You can stay.

4758 Rex:
  Good morning. And good morning, Dolores. You look well.

4759 Autumn: emot 30
  She's been busy. Roof, at lunch. Don't ask why, and don't
  go knowing what day it is.

4760 Rex: emot 37
  It certainly isn't three months since anything.

# The roof. Presents, and nine out of ten.

4761 Autumn:
  Here. Made it. Watch out for splinters.

4762 Rex: emot 61
  You carved this? With a battle axe?

4763 Autumn: emot 41
  Just the corner of her. Took six logs. Wanted her to have
  made something, for once.

4764 Rex: emot 43
  Oh, Autumn. Look at its lovely long neck. It's a swan!

4765 Autumn: emot 27
  It's a tram. That's the pole.

4766 Rex: emot 38
  Then we're perfectly matched. Mine is only a letter from
  my aunt, I'm afraid. Read the second paragraph.

4767 Autumn: emot 59
  'A pension for everyone hurt on the Watch, and the Crown's
  apology.' Dad's name's on here. She signed it herself.
  Pen dug in, Rex. Can feel it from the back.

4768 Rex: emot 37
  I wrote to her daily until she gave in. With drawings.

4769 Autumn: emot 48
  Six years he's been waiting. And I got you a tram.

4770 Autumn: emot 30
  Hang on. Got one more. Math test. Read the top.

4771 Rex: emot 40
  Nine! If eight is a pat on the head, what is nine?

4772 Autumn: emot 41
  Had to make one up. Shut your eyes. Might want to brace.

4773:
  *kiss*

4774 Rex: emot 50
  Oh. I needn't have. It was like having a moth land.

4775 Autumn: emot 50
  Been practicing on eggs. Only broke the first dozen.

4776 Rex:
  They did not die in vain. Dare I ask about ten?

4777 Autumn: emot 30
  Get married, probably. Relax. Never getting ten.

# Two years on.

4778:
  Her father yelled for an hour, and then he made me eat.
  Two years later, the month that I became Warden, a math
  test came through my window on a brick. It was a ten. She
  was married in the jacket.

4779:
  Saturday August 20, 2016

# Moving day. Marisa hands over.

4780 Marisa:
  Seven boxes, all marked 'Stuff.' Is there a system?

4781 Autumn: emot 30
  Heavy stuff's in the heavy ones. Where's my husband? Ha.
  Still funny.

4782 Marisa: emot 44
  Opening a bridge. It was really shut, so he's thrilled.
  Now, my train is at two. You may have my column on the
  chore chart, and do not give way about the toaster.

4783 Autumn: emot 41
  You okay, Cardigan? Leaving him with me?

4784 Marisa: emot 47
  I still have Fridays at four. But I've cut this off my
  list for you. It's item twenty, 'Rex is all right.' It has
  to be checked every night, by someone who minds.

4785 Autumn: emot 47
  Give it here. Won't miss one.

4786:
  Sunday August 21, 2016

# The east wing, among the boxes. The carriage clock is wound.

4787 Rex:
  That's the third hook Dolores has bent. She shall go over
  the mantel tomorrow, if I have to send for a girder.

4788 Autumn: emot 44
  She can have the sofa. Hold out your hand. From Dad.

4789 Rex:
  What a very small key. What does it open?

4790 Autumn: emot 54
  He was on your gate, the morning the trucks left. Your dad
  leaned out of the car and gave him that. Said, keep the
  clock wound, we won't be long.

4791 Rex: emot 59
  The carriage clock. It's been stopped ever since.

4792 Autumn:
  Never wound it. Too mad. Never chucked it, either. Been in
  the lining of this jacket the whole time.

4793 Rex: emot 60
  'We won't be long.' I expect that he even meant it.

4794 Autumn: emot 47
  Dad says it goes to the one who came back. Go on.

4795 Rex:
  It may not work, after twenty years. It's very stiff.

4796 Rex: emot 40
  Oh! Listen!

4797 Rex: emot 48
  All my life it has been ten past six on the morning that
  we ran away. And now it's eleven minutes past.

4798 Autumn:
  ...

4799 Rex:
  I think I'll go and make some toast. It's only that I
  should like a reason for my eyes to be watering.

4800 Autumn: emot 37
  ...

4801 Autumn:
  Remember his first day, Dolores? Asked him how long he was
  staying. Gave him till tomorrow. Told him, don't unpack.

4802 Autumn: emot 50
  There's the smoke. Twenty, Rex is all right. Check.

4803 Rex:
  It's only a small fire. Now, that clock will want winding
  every week, so I must ask. How long are you staying?

4804 Autumn: emot 29
  Hand me a box, Palace. I'm unpacking.

# Karen's ending. Rex works out how to find her.

4805 Rex: italic, emot 37
  Karen. Whenever I hear running in a corridor I look up,
  and if it goes by without hitting me I feel cheated.

4806 Rex: italic
  It's no use going to look. One has to pick some place
  where she has no reason to be, and stand in it.

# The stairs. For once Karen arrives where she meant to.

4807 Rex: italic
  She's due on the tennis court, on the far side of the
  school, so these stairs should do nicely.

4808 ???:
  Sorry sorry, coming down, I thought there was one more
  stair than there is, and now I'm doing them all at once,
  DUCK!

4809 Rex: emot 26
  Not this time. I've got you!

4810 Rex: emot 59, snd_hit
  Oof!

4811 Karen:
  You didn't duck! You've been here five months, you know to
  duck, you put your ARMS out, who does that?

4812 Karen: emot 61
  Is anything bent? You can't just catch people, Rex, I've
  been through a fence at this speed!

4813 Rex: emot 46
  Nothing that I use. Where were you trying to get to? I'll
  point you at it.

4814 Karen: emot 59
  Here. I mean, you. I thought, I'll go and find Rex, and so
  I turned left, and there you were, and that's all that
  happened, there wasn't even any boiler room.

4815 Karen: emot 45
  I never got where I was going before. I'm not ready.

4816 Rex: emot 61
  ...

4817 Karen: emot 58
  I was counting on half an hour to think how to say it! I'd
  only got as far as 'Hi, Rex,' and then there was going to
  be a part about how Friday's a day, and I'd sort of work
  up from there.

4818 Rex: emot 44
  I came to say something about Friday myself.

4819 Karen: emot 47
  Oh, is it the coats? Do they need somebody for the coats?
  That's fine, that's probably what mine was too, I did them
  last year and nearly everybody got one.

4820 Rex: italic
  She always leaves a person a way out. She goes and holds
  it open for them, smiling.

4821 Rex: emot 47
  It isn't the coats. Will you come to the dance with me?

4822 Karen:
  Sure! Who else is coming?

4823 Rex:
  The whole school. But I'm only asking you.

4824 Karen: emot 41
  It's four hours, though, you know it's four hours? Most
  people have me in smaller bits. And there's a band, so I'd
  have to go louder.

4825 Rex:
  I was hoping for the walk home as well.

4826 Karen: emot 50
  Yes.

4827 Rex:
  I beg your pardon. I was waiting for the rest.

4828 Karen: emot 43
  It's all trying to come out at once and it's stuck in the
  door! Yes! Yes, please! I'll meet you there!

4829 Rex: emot 33
  No! No. I shall come and collect you.

4830 Karen: emot 39
  Good idea! Oh, I have to go and tell everybody, right now,
  before it wears off! Which way's everybody?

4831 Rex: emot 44
  Just run. You're bound to hit some of them.

4832:
  Friday February 14, 2014

# The Assembly Rooms. They arrive.

4833 Karen:
  Rex, the lanterns are ON! I've only ever seen them at two
  in the afternoon, I didn't know they did anything, I
  thought they were just sort of paper fruit, I tried to
  peel one once!

4834 Rex: emot 44
  And we're in good time, considering that I had to be
  interviewed by your brothers.

4835 Karen: emot 46
  Sorry, I didn't know they'd all be on the stairs in order
  of size, and I did tell you the nine-year-old bites, but
  it's only to see if you're real.

4836 Rex:
  The smallest one asked me what my intentions were.

4837 Karen: emot 58
  Oh no, he gets that off Dad. What did you say?

4838 Rex:
  A waltz, and a sandwich if there's time.

4839 Karen: emot 39
  I've never done one, but it's only footwork with somebody
  in the way, right? Hold on to something, I'll steer!

# Dancing. Rex takes the lead.

4840 Rex:
  Karen, that was the coatroom. We have just waltzed through
  the coatroom. I'm wearing somebody's scarf.

4841 Karen: emot 46
  It's all the turning, every time we turn it's a different
  room! Hi, Gus! Doesn't he look nice in a tie?

4842 Rex: emot 47
  Suppose I lead, and you tell me about it. I had eight
  years of lessons, and never left the room once.

4843 Karen: emot 42
  But I'd be going backward, I won't know where I am!

4844 Rex:
  Would that be a great change?

4845 Rex: emot 44
  Shut your eyes. One, two, three. Leave the room to me.

4846 Rex: italic, emot 40
  Good heavens, she's marvelous. It's like dancing with a
  swallow. She only needed somebody else to do the where.

4847 Karen: emot 43
  Wait, that's the same trombone. It just goes around?
  You're SUPPOSED to end up back where you started? Rex,
  I've been waltzing for years!

# The line for supper. Karen cannot leave a gap.

4848 Karen:
  We did every dance! And this is definitely the line for
  supper, because I checked, and I'm holding a plate.

4849 Rex: emot 56
  It's past nine. Oughtn't you to telephone? Who is talking
  your brothers to sleep?

4850 Karen: emot 47
  Oh, nobody, there's no noises to cover up now. I went in
  after New Year's like always, and sat on the floor and
  started on lunch, and the big one said, Karen, could you
  not, we're tired.

4851 Karen: emot 41
  Which is great, it's what I wanted! Only I still can't
  leave a gap. I try, and I get right up to the edge, and
  then I think there's going to be something in it.

4852 Rex: emot 61
  What sort of thing?

4853 Karen: emot 49
  Somebody saying, well, it's been nice.

4854 Rex:
  Karen, I wasn't going to-

4855 Karen: emot 38
  Ooh, look, tiny pies! How do you think he gets them so
  tiny, does he start with a big one? I'm having six!

# Rex comes home.

4856 Rex: italic
  The walk home took two hours, and included the gasworks.
  She never once drew breath. I was having a lovely time,
  and she was standing guard.

4857 Rex: italic, emot 54
  It's no good telling her. She has been told by polite
  people before. I shall simply have to keep turning up. I
  wonder what one pays for a lime tree.

# Spring, and the trees.

4858:
  That spring we planted her street. I turned up every
  Saturday with a spade, and was told the life story of each
  hole. There were twenty-two stumps, and by June we had put
  in twenty-one trees.

4859:
  Wednesday June 25, 2014

# The roof. The last stump, and an invitation.

4860 Karen:
  Rex, cancel the last tree! It's our stump, the one my
  littlest brother waters, it's got LEAVES, there's a whole
  stick coming out of the side, he was right all along, it
  IS a kind of plant!

4861 Rex: emot 40
  It was alive? All this time?

4862 Karen: emot 38
  The man says limes do that, if things stop leaning on
  them! And now my brother's unbearable, he's started
  watering the mailbox.

4863 Rex:
  Then that's twenty-two. We've finished.

4864 Karen: emot 47
  Yeah. So you won't need to come on Saturdays.

4865 Rex: emot 41
  No. I suppose there's nothing left to dig.

4866 Karen: emot 58
  So we go to Gull Sands every July, all seven of us in one
  tent, and there's a little tent for the food, and Mom says
  you could go in with the food, only it's a whole week and
  you'd hate it.

4867 Rex:
  Am I being invited, or warned?

4868 Karen: emot 41
  It's just there's nothing to plant there, so there
  wouldn't be a reason. It'd only be me, with sand on.

4869 Rex: emot 44
  I should like it of all things. What does one bring?

4870 Karen: emot 39
  Really? Shin pads! Oh, wow, okay, it's only ten miles, and
  Dad's driving, he taught me all my shortcuts!

4871 Rex: emot 46
  I'll tell Marisa to expect me in the fall.

4872:
  We reached Gull Sands on the third day. I was buried four
  times, once by each brother, and stung by a jellyfish that
  Karen had already named. On the last night the two of us
  walked along the sand.

4873:
  Friday July 11, 2014

# The beach at night. Karen runs out of words.

4874 Karen:
  -and that star's the one I thought was a plane, and that's
  the rock where I lost my shoe, so that's today, and I've
  done yesterday, and did I ever tell you about our cat who
  wasn't our cat?

4875 Rex: emot 37
  Gerald, whom you called Princess. Three times, and once
  with the voices.

4876 Karen:
  My uncle and the soup machine? When I was a rock? When I
  got mailed to my aunt's?

4877 Rex:
  With a label. I believe I've had it all now, Karen. It has
  taken most of a year, but you're up to date.

4878 Karen: emot 45
  I can't be, that's my whole life, there's got to be some
  more, wait, don't get up, it's coming, um. Sand is...

4879 Rex:
  I'm very comfortable.

4880 Karen: emot 49
  ...

4881 Rex: italic
  There it is, the gap. She has her shoulders up around her
  ears, waiting for whatever lives in it. I must not say a
  word. One wave. Two waves. Nine.

4882 Karen: emot 61
  (You didn't say it's been nice.)

4883:
  *peck*

4884 Rex: emot 59
  !!

4885 Karen: emot 58
  That was your ear. I was going for your cheek and I got
  lost, oh no, I'm so sorry, I have to go and live somewhere
  else now, tell the trees I said bye!

4886 Rex:
  Karen! ...Well, it's a perfectly straight beach. She ought
  to be around again in about a minute.

4887 Karen:
  ...

4888 Rex: emot 50
  Hello again. You were very close, you know. It's just
  around the corner from the ear. May I show you the way?

4889:
  *peck*

4890 Karen: emot 50
  Oh, wow. They've never had it there before.

4891 Rex: emot 47
  You think that I put up with you. Karen, I dug twenty-one
  holes, and I was sorry when we ran out of street. I go and
  stand on staircases, hoping to be hit.

4892 Karen: emot 41
  But what if I've really run out? What if I just sit here,
  like a person?

4893 Rex:
  Then I shall like that. And tomorrow something will happen
  to you, and I shall like hearing about it.

4894 Karen:
  So are we going out? Say it short.

4895 Rex:
  Yes. Do you want to go and tell everybody?

4896 Karen: emot 48
  In a bit.

4897 Karen: italic
  So this is the gap. It's really big. It's got waves in it,
  and a bell on a boat somewhere, and his hand. I've been
  all around it now, and that's all there is. There's
  nothing bad in here.

4898 Rex:
  (All right?)

4899 Karen:
  Mm.

4900 Rex:
  (There go your parents, looking for the tent.)

4901 Karen's Mom:
  Stop a minute. What's that sort of shushing noise?

4902 Karen's Dad:
  I think it's the sea, dear. Ten years we've been coming
  here, and I never knew it did that.

4903 Rex: emot 46
  They've gone toward the lighthouse. Do you know, it's so
  dark that I'm not sure where we are myself.

4904 Karen: emot 37
  I am.

4905 Rex: emot 56
  You? Where?

4906 Karen: emot 48
  Here.

# Ruby's ending. Rex thinks of the corners of her pictures.

4907 Rex: italic, emot 47
  Ruby. In all her pictures there's a little one with a
  tail, off in a corner. She says that's just where she
  tests the red. I'd like to see her in the middle.

# The school garden. A squirrel is not afraid of her.

4908 Rex: italic
  She isn't behind the music room curtain, or behind the
  tank on the roof. That leaves the shrubbery.

4909 Rex: italic, emot 56
  There she is, under a tree, holding out her hand to a
  squirrel. I had better wait behind the shed.

4910:
  ...

4911 Ruby:
  It's an acorn. You don't have to. I'll look the other way,
  so you can't see my teeth.

4912 Ruby: emot 61
  Oh. You're on my sleeve. You're on my shoulder... Didn't
  the other squirrels tell you about me?

4913 Ruby: emot 48
  ...

4914 Ruby: emot 38
  That's my horn. That's my ear! Eee! EEEE!

4915 Rex:
  Unhand her, sir! Come down from there this instant!

4916:
  ...

4917 Ruby: emot 61
  He did what you said.

4918 Rex: emot 59
  Yes. He has gone headfirst into my top pocket. Ruby, what
  is he doing in there?

4919 Ruby:
  Burying the acorn.

4920 Rex: emot 45
  I heard you scream. I thought you were being attacked.

4921 Ruby: emot 46
  That was a laugh. I haven't done many big ones.

4922 Rex:
  And now I've frightened him off. I am sorry, Ruby.

4923 Ruby: emot 40
  No, look. He's run up and hidden behind my horns. He
  thinks that you're the scary one, and I'm where it's safe.

4924 Rex:
  So he's telling me. What language.

4925 Ruby: emot 47
  Hush. That's Rex. He can't help how he looks.

4926 Rex: emot 44
  Thank you. What are you doing on Friday night?

4927 Ruby:
  I painted the lanterns, so I'm going to watch them.
  There's a good pillar. I've been to try it on.

4928 Rex:
  I see. Well, there's something that I want, and I believe
  one is allowed to say so. Knock, knock.

4929 Ruby: emot 56
  Oh. Come in.

4930 Rex:
  Will you go to the dance with me?

4931 Ruby: emot 42
  It's quite a thin pillar. I don't think we'd both fit.

4932 Rex:
  I was thinking of the part with the floor.

4933 Ruby: emot 45
  But that's the middle. I stick out, when I turn. There's
  the wings, and then the tail comes around after. I'd take
  up as much room as three people.

4934 Rex: emot 37
  Then I'll get four tickets.

4935 Ruby: emot 50
  ...Yes, please.

4936 Rex:
  Splendid. Would your friend like his acorn back?

4937 Ruby: emot 26
  No, you have to leave it. He's counting on it being there.
  You're a tree now.

4938:
  Friday February 14, 2014

# The Assembly Rooms. Ruby leaves the pillar.

4939 Ruby:
  Two hundred lanterns, and I did each one a different
  yellow. I never saw them switched on...

4940 Rex: emot 44
  They're best from underneath. Come along. I'll lead, and
  you may be as wide as you like.

4941 Ruby: emot 41
  What if I bump somebody?

4942 Rex:
  Then they will have been in your way.

4943 Ruby: emot 61
  I didn't know it could go that way around. All right.
  Goodbye, pillar. Thank you for having me.

# A rest from dancing. Ruby hides a book.

4944 Rex:
  Sit here, Ruby. You've gone quite a new color.

4945 Ruby:
  I opened my wings. In the fast one. They just went.

4946 Rex: emot 38
  I know! You turned the band's pages for them, and blew the
  Principal's beard over his shoulder!

4947 Ruby: emot 43
  And everybody moved back. They always move back. But then
  they stayed there, in a ring, and they were clapping in
  time, and I was what was in it...

4948 Rex:
  You were. For three whole tunes.

4949 Ruby:
  I knocked over a chair, and I didn't say anything to it.

4950 Rex:
  I saw. You swept past it like an empress. I'm sure that it
  will tell the other chairs.

4951 Rex: italic, emot 50
  She laughed with every tooth she has, and the lanterns
  went around in her hair. I clean forgot to count.

4952 Rex: emot 61
  Ruby? You're listing to one side.

4953 Ruby: emot 41, emot2 -1
  It's all right. It happens when I'm too happy. It goes
  sparkly at the edges, and then I fall over. It's only been
  twice, and one was a box of paints.

4954 Rex:
  Hold on to the seat. I'll get you some lemonade.

4955 Ruby: italic, emot 49
  It's only for tonight. He's kind to everybody. He even
  used to pat the monsters.

4956 Ruby: italic
  I'll just have one look at the last page. I shouldn't have
  drawn it. But my hand went on after I'd finished.

4957:
  ...

4958 Rex:
  Here we are. Oh, is that a new sketchbook? May I?

4959 Ruby: emot 28
  NO!

4960:
  *slam*

4961 Rex: emot 59
  ...

4962 Rex: emot 46
  I do beg your pardon. If you would open it just a crack,
  I'll take back my tie.

4963 Ruby: emot 58
  It's a book. My first real one, with words. It's about a
  boy in a lantern. But there's something wrong at the end.

4964 Rex: emot 56
  Does it need more green?

4965 Ruby: emot 41
  I don't know if it's true. You can have talking rabbits,
  but you mustn't put things that aren't true.

4966 Ruby: italic
  Ask him. 'Knock, knock.' It's only two words, and they're
  both the same one.

4967 Ruby: emot 47
  This is nice lemonade.

4968 Rex: emot 44
  It's still in my hand. Come on, here's another wide one.

# The east wing. Rex tells himself a story.

4969 Rex: italic
  Once there was a prince who came home from a dance, and
  sat down on the sofa in his coat.

4970 Rex: italic, emot 54
  He tried to think about his homework, but it was Ruby. He
  tried to think about the state of the nation, and that was
  Ruby too. He felt a lump just over his heart, and that was
  an acorn.

4971 Rex: italic, emot 61
  But he took out the acorn, and the lump stayed.

4972 Rex: italic, emot 50
  'Oh,' said the prince, who was not quick. And he set all
  six of his alarm clocks for the morning.

4973:
  Saturday February 15, 2014

# Heron Park. Ruby reads her book, and Rex sees the last page.

4974 Rex:
  Good morning, Ruby. You're in the middle of the bench. You
  used to have just the end.

4975 Ruby: emot 44
  I'm trying it. The squirrel came too. I think he wants to
  see how his acorn is getting on.

4976 Rex: emot 42
  It's thriving. But wasn't that the little boy who screamed
  at you, going off just now?

4977 Ruby:
  Toby. I needed a child to try the book on. His mother said
  to come away, and he said, 'Shh, Mommy, the lady's doing
  the cake.'

4978 Rex: emot 40
  Oh, Ruby! And what did he say at the end?

4979 Ruby: emot 48
  He said, 'Again.'

4980 Rex:
  Then might I hear it? I'll keep my tie well back.

4981 Ruby: emot 55
  'Once there was a boy who was all full of pins. He was so
  prickly that everybody ran away. But he didn't want to eat
  them. He only wanted to be asked in.'

4982 Rex:
  You've done him violet, and scowling. That's him exactly.
  He would have bitten you, and kept it forever.

4983 Ruby:
  'So some people went to look for him, with a sandwich. One
  of them had horns. She was nice.'

4984 Rex: emot 56
  And there's the lantern, and the cake. But there's one
  more page. You have your thumb on it.

4985 Ruby: emot 41
  Toby didn't get that one. It's what happened to her after.
  It's only pencil, so that it can be rubbed out.

4986 Ruby: emot 49
  ...There.

4987 Rex: emot 61
  ...

4988 Ruby:
  It's this bench. That's her, from the corner. That's you.
  And that part's... hands. I've brought the eraser.

4989 Rex: emot 50
  You won't need it. You have drawn what I came here to ask.
  I like you better than anybody, Ruby, horns first. Will
  you go out with me?

4990 Ruby: emot 59
  ...

4991 Ruby:
  But I've had the dance. You mean I'm asked back?

4992 Rex:
  Every day. I think you could go over it in ink.

4993 Ruby: emot 41
  Ink doesn't come out.

4994 Rex:
  No. That's why I thought of it.

4995 Ruby: emot 48
  Oh, good. It's gone sparkly. Hold my pencils...

4996:
  *flump*

4997 Rex: emot 59
  Ruby!

4998 Rex: italic
  I have caught her head, and most of the pencils. The
  squirrel is looking at me as if he had always known.

# Ruby comes to.

4999 Ruby:
  I had a lovely dream. There was ink in it.

5000 Rex:
  It's still going on. You only missed a minute.
